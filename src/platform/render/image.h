#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace varnokast {

/// Pixels in memory: 8-bit RGBA, bottom row first.
struct Image {
  Vec2i size;
  std::vector<uint8_t> rgba;

  /// Throws outside the image.
  Color At(Vec2i pixel) const;
  void SavePng(const std::string& path) const;
};

}  // namespace varnokast
