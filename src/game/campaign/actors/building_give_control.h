#pragma once

#include "game/battle_setup/players/player_objects.h"
#include "platform/scene/component.h"

namespace varnokast {

class Building;
class BuildingGiveControlPassThrough;
class SOBuildingCreateCost;
class SOBuildingType;
class SOWaveCreateUnits;
class SOWaveResearchTechnology;

/// Where a stage's scripted building stands, whose it is and what it is.
class BuildingGiveControl : public Component {
 public:
  PlayerIdCountOwnerAction playerIdCountOwner = PlayerIdCountOwnerAction::Player0;
  Ref<SOBuildingType> soBuildingType;
  /// Of its full health, taken once after it is spawned by a creator that runs on events; 0 for none.
  float reduceHealthToPercent = 0;
  /// Run on it before it is spawned.
  std::vector<Ref<BuildingGiveControlPassThrough>> arrayBuildingGiveControlPassThrough;
  /// The seat's waves that start from it, and fall silent with it.
  std::vector<Ref<SOWaveCreateUnits>> arraySoWaveCreateUnits;
  std::vector<Ref<SOWaveResearchTechnology>> arraySoWaveResearchTechnology;

  /// None, with an error, when the seat does not build that type.
  Ref<SOBuildingCreateCost> SoBuildingCreateCost() const;
  const std::vector<Ref<SOWaveCreateUnits>>& ArraySoWaveCreateUnits() const { return arraySoWaveCreateUnits; }
  const std::vector<Ref<SOWaveResearchTechnology>>& ArraySoWaveResearchTechnology() const {
    return arraySoWaveResearchTechnology;
  }
  const std::vector<Ref<BuildingGiveControlPassThrough>>& ArrayBuildingGiveControlPassThrough() const {
    return arrayBuildingGiveControlPassThrough;
  }
  float ReduceHealthToPercent() const { return reduceHealthToPercent; }
  const std::string& GetPlayerIdLogin() const;

  AUTHORED(BuildingGiveControl, Component,
           (playerIdCountOwner, soBuildingType, reduceHealthToPercent, arrayBuildingGiveControlPassThrough,
            arraySoWaveCreateUnits, arraySoWaveResearchTechnology))
};

/// Something done to a scripted building before it is spawned.
class BuildingGiveControlPassThrough : public Component {
 public:
  virtual void ExecutePassThrough(Building&) {}

 protected:
  BuildingGiveControlPassThrough() = default;

  AUTHORED(BuildingGiveControlPassThrough, Component, ())
};

/// A town centre that starts without its villagers. On any other building it is an error.
class BuildingGiveControlPassThroughTownCenterWithoutInitialUnits : public BuildingGiveControlPassThrough {
 public:
  void ExecutePassThrough(Building& building) override;

  AUTHORED(BuildingGiveControlPassThroughTownCenterWithoutInitialUnits, BuildingGiveControlPassThrough, ())
};

}  // namespace varnokast
