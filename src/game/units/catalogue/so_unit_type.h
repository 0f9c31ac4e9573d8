#pragma once

#include "platform/scene/asset.h"

namespace varnokast {

/// A kind of unit that all empires share, such as the archer.
class SOUnitType : public Asset {
 public:
  uint8_t id = 0;

  AUTHORED(SOUnitType, Asset, (id))
};

}  // namespace varnokast
