#pragma once

#include "game/buildings/entity/building_storage.h"

namespace varnokast {

class SOUnitType;

/// The building that a player starts with. It brings its own first units and rings of resources.
class BuildingTownCenter : public BuildingStorage {
 public:
  std::vector<Ref<SOUnitType>> arrayInitialSoUnitTypes;  ///< one unit for each
  /// False leaves out both the units and the rings.
  bool CanCreateInitialUnits = true;

 private:
  void OnServerStart() override;

  AUTHORED(BuildingTownCenter, BuildingStorage, (arrayInitialSoUnitTypes, CanCreateInitialUnits))
};

}  // namespace varnokast
