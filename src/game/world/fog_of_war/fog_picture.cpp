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
  std::vector<int> opacity;
  for (const VisibilityStateInFogWar state : states) {
    opacity.push_back(state == VisibilityStateInFogWar::FullVisible      ? 0
                      : state == VisibilityStateInFogWar::PartialVisible ? 125
                                                                         : 255);
  }
  for (const Vec2i step : {Vec2i(1, 0), Vec2i(0, 1)}) {
    const std::vector<int> sharp = opacity;
    for (int z = 0; z < size.y; ++z) {
      for (int x = 0; x < size.x; ++x) {
        const auto near = [&](int steps) {
          return sharp[std::clamp(z + step.y * steps, 0, size.y - 1) * size.x +
                       std::clamp(x + step.x * steps, 0, size.x - 1)];
        };
        opacity[z * size.x + x] = (near(-2) + near(2) + 2 * (near(-1) + near(0) + near(1))) / 8;
      }
    }
  }
  std::vector<uint8_t> rgba;
  rgba.reserve(opacity.size() * 4);
  for (const int alpha : opacity) rgba.insert(rgba.end(), {9, 11, 18, static_cast<uint8_t>(alpha)});
  return rgba;
}

}  // namespace varnokast
