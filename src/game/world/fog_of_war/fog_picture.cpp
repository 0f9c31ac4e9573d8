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
  const size_t count = states.size();
  std::vector<int> opacity(count);
  for (size_t index = 0; index < count; ++index) {
    const VisibilityStateInFogWar state = states[index];
    opacity[index] = state == VisibilityStateInFogWar::FullVisible      ? 0
                     : state == VisibilityStateInFogWar::PartialVisible ? 125
                                                                        : 255;
  }
  // Along the rows and then along the columns, the pixels past an edge being those at it.
  std::vector<int> line;
  for (const bool rows : {true, false}) {
    const int length = rows ? size.x : size.y;
    const int stride = rows ? 1 : size.x;
    line.resize(length + 4);
    for (int across = 0; across < (rows ? size.y : size.x); ++across) {
      int* const first = &opacity[rows ? across * size.x : across];
      for (int along = -2; along < length + 2; ++along)
        line[along + 2] = first[std::clamp(along, 0, length - 1) * stride];
      for (int along = 0; along < length; ++along) {
        const int* near = &line[along + 2];
        first[along * stride] = (near[-2] + near[2] + 2 * (near[-1] + near[0] + near[1])) / 8;
      }
    }
  }
  std::vector<uint8_t> rgba(count * 4);
  for (size_t index = 0; index < count; ++index) {
    uint8_t* pixel = &rgba[index * 4];
    pixel[0] = 9;
    pixel[1] = 11;
    pixel[2] = 18;
    pixel[3] = static_cast<uint8_t>(opacity[index]);
  }
  return rgba;
}

}  // namespace varnokast
