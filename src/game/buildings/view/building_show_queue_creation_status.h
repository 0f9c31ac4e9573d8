#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "platform/base/ordered.h"

namespace varnokast {

class Building;
class SOUnitType;
class UnitVisualUpgradesController;

/// For its owner, a figure of each kind of unit that a building is producing stands beside it.
class BuildingShowQueueCreationStatus : public NetworkBehaviourReconnect {
 public:
  Ref<Building> refBuilding;
  /// Each of its children is the spot of one kind. Kinds beyond the last spot are not shown.
  Ref<SceneObject> transformContainerShowUnitsInQueue;
  /// What a unit's model is drawn with, less all that would make it a unit.
  Ref<UnitVisualUpgradesController> prefabFigure;

 private:
  void OnClientStart() override;
  void OnUnitsQueueUpdated(uint8_t costId, uint8_t quantity);
  void CreateFigure(SOUnitType& type, SceneObject& spot);
  void ShowLevels();

  OrderedMap<Ref<SOUnitType>, Ref<UnitVisualUpgradesController>> dictionarySoUnitType_UnitVisualUpgradesController;

  AUTHORED(BuildingShowQueueCreationStatus, NetworkBehaviourReconnect,
           (refBuilding, transformContainerShowUnitsInQueue, prefabFigure))
};

}  // namespace varnokast
