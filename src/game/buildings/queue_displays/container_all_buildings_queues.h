#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class BuildingQueueTechnology;
class BuildingQueueUnit;
class ContainerAllBuildingQueuesAbove;
class UiImage;

/// The HUD's list of all that the local player's buildings are producing. It also keeps the displays above the
/// buildings: one is made when its building is first selected, which comes before any order.
class ContainerAllBuildingsQueues : public Component {
 public:
  static inline Published<ContainerAllBuildingsQueues> Instance;

  /// The list shows the quantity of the building that reported last, and the longest time of any.
  void AddSoUnitCreateCostToQueque(uint8_t unitCreationCostId, int quantityUnitsInQueue);
  /// For when a building is gone: shows what the others still have of that cost.
  void Recount(uint8_t unitCreationCostId);
  void AddSoTechnologyToQueque(uint16_t technologyId, UiImage& imageTimeQueue);
  void RemoveSoTechnologyFromQueque(uint16_t technologyId);

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnBuildingSelected(uint16_t buildingBattleId);
  std::vector<Ref<ContainerAllBuildingQueuesAbove>> Displays() const;
  float GetMaxTimeQueueUnits(uint8_t unitCreationCostId) const;

  Ref<BuildingQueueUnit> prefabBuildingQueueUnit;
  Ref<BuildingQueueTechnology> prefabBuildingQueueTechnology;
  Ref<SceneObject> transformContainerAllQueues;
  Ref<ContainerAllBuildingQueuesAbove> prefabContainerAllBuildingQueuesAbove;
  Ref<SceneObject> transformContainerBuildingsQueues;  ///< of the displays

  std::unordered_map<uint8_t, Ref<BuildingQueueUnit>> dictionaryUnitCreationCostId_BuildingQueueUnit;
  std::unordered_map<uint16_t, Ref<BuildingQueueTechnology>> dictionaryTechnologyId_BuildingQueueTechnology;

  AUTHORED(ContainerAllBuildingsQueues, Component,
           (prefabBuildingQueueUnit, prefabBuildingQueueTechnology, transformContainerAllQueues,
            prefabContainerAllBuildingQueuesAbove, transformContainerBuildingsQueues))
};

}  // namespace varnokast
