#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"

namespace varnokast {

class Building;

/// The local player's selected buildings. They are all of one kind, so that one command panel serves them.
class BuildingsSelection : public Singleton<BuildingsSelection> {
 public:
  Event<uint16_t> OnBuildingBattleIdSelected;
  Event<uint16_t> OnBuildingBattleIdDeselected;

  /// False for one that is already selected, unknown or of another kind.
  bool AddSelectableBuilding(uint16_t buildingBattleId);
  void DeselectBuilding(uint16_t buildingBattleId);
  void DeselectAllBuildings();
  /// Adds its owner's finished buildings of its kind.
  void SelectAllBuildingsOfType(const Building& building);

  /// Orders the rally point of every selected building.
  void SetPositionToAction(Vec3 positionOnGround);
  /// Previews it, on this phone only.
  void SetPositionToActionLocally(Vec3 positionOnGround);

  bool ThereIsAnyBuildingSelected() const { return !listSelectedBuildingBattleId.empty(); }
  /// In the order of selection.
  const std::vector<uint16_t>& ListSelectedBuildingBattleId() const { return listSelectedBuildingBattleId; }
  std::vector<Ref<Building>> SelectedBuildings() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<ScriptableEventEmpty> seBuildingsSelectionDeselectAllBuildings;
  Ref<ScriptableEventUshort> seBuildingIdRemovedInClient;
  Ref<ScriptableEventUshort> seBuildingIdRemovedInServer;

  std::vector<uint16_t> listSelectedBuildingBattleId;
  int buildingTypeId = 0;

  AUTHORED(BuildingsSelection, Singleton,
           (seBuildingsSelectionDeselectAllBuildings, seBuildingIdRemovedInClient, seBuildingIdRemovedInServer,
            DeselectAllBuildings))
};

}  // namespace varnokast
