#include "game/world/fog_of_war/fog_picture.h"

namespace varnokast {

void FogPicture::ForgetSight() {
  std::ranges::replace(states, VisibilityStateInFogWar::FullVisible, VisibilityStateInFogWar::PartialVisible);
}

void FogPicture::See(Vec2i center, int radius) {
  for (int z = std::max(center.y - radius, 0); z <= std::min(center.y + radius, size.y - 1); ++z) {
    const int reach = FloorToInt(std::sqrt(static_cast<float>(radius * radius - (z - center.y) * (z - center.y))));
    for (int x = std::max(center.x - reach, 0); x <= std::min(center.x + reach, size.x - 1); ++x) {
      states[z * size.x + x] = VisibilityStateInFogWar::FullVisible;
    }
  }
}

std::vector<uint8_t> FogPicture::Veil() const {
  const size_t width = size.x;
  const size_t height = size.y;
  // Each pass weighs five pixels 1, 2, 2, 2, 1 and takes the eighth, rounded down, so a pass never leaves 0-255. Along
  // the rows and then along the columns, the pixels past an edge being those at it. The columns are blurred a row at
  // a time, so that both passes read the memory in order.
  std::vector<uint8_t> blurred(width * height);
  std::vector<uint8_t> line(width + 4);
  for (size_t z = 0; z < height; ++z) {
    const VisibilityStateInFogWar* const row = &states[z * width];
    for (size_t x = 0; x < width; ++x) {
      line[x + 2] = row[x] == VisibilityStateInFogWar::FullVisible      ? 0
                    : row[x] == VisibilityStateInFogWar::PartialVisible ? 125
                                                                        : 255;
    }
    line[0] = line[1] = line[2];
    line[width + 3] = line[width + 2] = line[width + 1];
    uint8_t* const out = &blurred[z * width];
    for (size_t x = 0; x < width; ++x) {
      const uint8_t* near = &line[x + 2];
      out[x] = static_cast<uint8_t>((near[-2] + near[2] + 2 * (near[-1] + near[0] + near[1])) / 8);
    }
  }
  std::vector<uint8_t> rgba(width * height * 4);
  const auto rowAt = [&](ptrdiff_t z) {
    return &blurred[std::clamp<ptrdiff_t>(z, 0, static_cast<ptrdiff_t>(height) - 1) * width];
  };
  for (size_t z = 0; z < height; ++z) {
    const uint8_t* const rows[5] = {rowAt(z - 2), rowAt(z - 1), rowAt(z), rowAt(z + 1), rowAt(z + 2)};
    uint8_t* const out = &rgba[z * width * 4];
    for (size_t x = 0; x < width; ++x) {
      out[x * 4] = 9;
      out[x * 4 + 1] = 11;
      out[x * 4 + 2] = 18;
      out[x * 4 + 3] = static_cast<uint8_t>((rows[0][x] + rows[4][x] + 2 * (rows[1][x] + rows[2][x] + rows[3][x])) / 8);
    }
  }
  return rgba;
}

}  // namespace varnokast
