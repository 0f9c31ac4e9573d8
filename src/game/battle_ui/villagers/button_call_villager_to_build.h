#pragma once

#include "game/battle_ui/local_battle.h"
#include "game/core/singleton.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class BuildingsSelection;
class UiImage;

/// Sends the best villager to a selected building that is unfinished or damaged.
class ButtonCallVillagerToBuild : public Singleton<ButtonCallVillagerToBuild> {
 public:
  /// Also for a selected building that has just been hurt.
  void OnBuildingBattleIdSelected(uint16_t buildingBattleId);
  void SelectVillagerDoingNothingToBuilding();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Forget(uint16_t buildingBattleId);
  void ShowNeed();
  Sequence CouFeedback();

  Ref<UiImage> imageButtonCallVillagerToBuild;
  LocalizedText localizedStringNoVillagersToRepair;
  LocalizedText localizedStringNeedSelectValidBuildToRepair;
  OrderedSet<uint16_t> hashsetBuildingsThatNeedBuilded;
  Ref<BuildingsSelection> selection;
  RegistryWatch removals;

  AUTHORED(ButtonCallVillagerToBuild, Singleton,
           (imageButtonCallVillagerToBuild, localizedStringNoVillagersToRepair,
            localizedStringNeedSelectValidBuildToRepair, SelectVillagerDoingNothingToBuilding))
};

}  // namespace varnokast
