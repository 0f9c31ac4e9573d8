#pragma once

#include "game/battle_ui/local_battle.h"
#include "game/core/singleton.h"

namespace varnokast {

class ScriptableValueVector3;
class UiText;
enum class NatureResourceType : uint8_t;

/// Counts the local player's villagers by what they gather, and selects each group.
class ContainerVillagersWorkCount : public Singleton<ContainerVillagersWorkCount> {
 public:
  /// Moves the villager to that resource's group, or with `None` out of all of them.
  void AddVillagerWork(uint16_t unitBattleId, NatureResourceType resource);
  void RemoveVillager(uint16_t unitBattleId);

  void SelectVillagersWorkInWood() { Select(listVillagersWorkInWood, *seSelectVillagerCollectWood); }
  void SelectVillagersWorkInGold() { Select(listVillagersWorkInGold, *seSelectVillagerCollectGold); }
  void SelectVillagersWorkInFood() { Select(listVillagersWorkInFood, *seSelectVillagerCollectFood); }

 private:
  void OnEnable() override;
  void OnDisable() override { removals.Stop(); }
  /// Once the battle has closed, the counts stay as they were.
  void OnUnitRemoved(uint16_t unitBattleId);
  void ShowCounts();
  void Select(const std::vector<uint16_t>& group, ScriptableEventEmpty& notice);
  void CameraToVillagersWork(const std::vector<uint16_t>& group);

  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  Ref<UiText> textVillagerQuantityWorkInWood;
  Ref<UiText> textVillagerQuantityWorkInGold;
  Ref<UiText> textVillagerQuantityWorkInFood;
  Ref<ScriptableEventEmpty> seSelectVillagerCollectWood;
  Ref<ScriptableEventEmpty> seSelectVillagerCollectGold;
  Ref<ScriptableEventEmpty> seSelectVillagerCollectFood;
  std::vector<uint16_t> listVillagersWorkInWood;
  std::vector<uint16_t> listVillagersWorkInGold;
  std::vector<uint16_t> listVillagersWorkInFood;
  RegistryWatch removals;

  AUTHORED(ContainerVillagersWorkCount, Singleton,
           (svActualCameraPositionTarget, textVillagerQuantityWorkInWood, textVillagerQuantityWorkInGold,
            textVillagerQuantityWorkInFood, seSelectVillagerCollectWood, seSelectVillagerCollectGold,
            seSelectVillagerCollectFood, SelectVillagersWorkInWood, SelectVillagersWorkInGold,
            SelectVillagersWorkInFood))
};

}  // namespace varnokast
