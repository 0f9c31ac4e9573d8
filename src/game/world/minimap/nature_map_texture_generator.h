#pragma once

#include "platform/render/image.h"

namespace varnokast {

class SONatureMapData;

struct NatureMapTextureGenerator {
  /// A map record at one pixel a cell, with Z upwards.
  static Image GenerateNatureMapTexture(const SONatureMapData& map, bool withTownCenters);
};

}  // namespace varnokast
