#pragma once

#include "game/core/singleton.h"

namespace varnokast {

class UiImage;
class UnitVillager;

/// The portrait of the villager who is to build, at the head of the build menu, beside the row of what it can build.
class ContainerVillagerSelectedUI : public Singleton<ContainerVillagerSelectedUI> {
 public:
  /// Both empty the row, for it to be filled again. Without a villager the portrait is hidden.
  void SetBuildingSelected(Ref<UnitVillager> villager);
  void RemoveBuildingSelected() { SetBuildingSelected(nullptr); }

  /// The first of the villagers set aside to build that is still there, or none.
  static Ref<UnitVillager> FirstVillagerToBuild();

 private:
  Ref<UiImage> imageIconBuildingSelected;
  Ref<SceneObject> transformContainerCreateUnits;
  Ref<UnitVillager> refVillagerSelected;

  AUTHORED(ContainerVillagerSelectedUI, Singleton,
           (imageIconBuildingSelected, transformContainerCreateUnits, SetBuildingSelected, RemoveBuildingSelected))
};

}  // namespace varnokast
