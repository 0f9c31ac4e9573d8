#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class SelectionImproved;

/// Tells the touch handler which layers hold the local player's, the allies' and the enemies' units and buildings. It
/// does so by itself when the battle starts, by which time every player is known.
class SetupLayersUnitsBuildingsSelection : public Component {
 public:
  /// A spectator has no masks to set up.
  void SetupAllLayersSelection();

 private:
  void OnStart() override { StartSequence(CouSetupAtBattleStart()); }
  Sequence CouSetupAtBattleStart();

  Ref<SelectionImproved> refSelectionImproved;

  AUTHORED(SetupLayersUnitsBuildingsSelection, Component, (refSelectionImproved))
};

}  // namespace varnokast
