#pragma once

#include "game/buildings/placement/building_placement.h"

namespace varnokast {

class UiToggle;

/// Places the local player's construction sites. The ghost stays for another one for as long as he can pay.
class BuildSystem : public BuildingPlacement {
 public:
  static inline Published<BuildSystem> Instance;

  /// Does nothing when the place that the ghost is still gliding to is blocked, or the price is not covered.
  void CreateBuildingOnGroundAtPosition();
  /// Ends the placement and closes the build menu.
  void CancelBuild() override;

 private:
  void OnCreate() override;
  void OnPlacementBegun() override;
  void Confirm() override { CreateBuildingOnGroundAtPosition(); }
  void CancelAtLimit();

  Ref<UiToggle> refToggleBuildSystem;
  bool suscribeToOnDictionaryUpdatedClient = false;

  AUTHORED(BuildSystem, BuildingPlacement, (refToggleBuildSystem))
};

}  // namespace varnokast
