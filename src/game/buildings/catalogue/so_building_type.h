#pragma once

#include "platform/scene/asset.h"

namespace varnokast {

/// A kind of building that all empires share, such as the town centre.
class SOBuildingType : public Asset {
 public:
  uint8_t id = 0;

  AUTHORED(SOBuildingType, Asset, (id))
};

}  // namespace varnokast
