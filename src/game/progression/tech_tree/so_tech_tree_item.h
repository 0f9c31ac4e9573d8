#pragma once

#include "platform/scene/asset.h"

namespace varnokast {

/// What unlocks a unit or a building outside battles.
class SOTechTreeItem : public Asset {
 public:
  bool initiallyResearched = false;  ///< it needs no purchase
  bool researched = false;

  bool AvaibleInBattle() const { return researched || initiallyResearched; }

  AUTHORED(SOTechTreeItem, Asset, (initiallyResearched))
};

}  // namespace varnokast
