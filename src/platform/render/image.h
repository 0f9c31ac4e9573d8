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

  static Image Filled(Vec2i size, Color color);

  /// Does nothing outside the image.
  void Set(Vec2i pixel, Color color);
  /// Throws outside the image.
  Color At(Vec2i pixel) const;
  void SavePng(const std::string& path) const;
};

}  // namespace varnokast
