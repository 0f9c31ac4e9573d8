#pragma once

#include "game/core/singleton.h"

namespace varnokast {

class UiImage;
class UnitVillager;

/// A villager's portrait beside a row for buttons. It is there for a scene to bind; no rule of the battle uses it.
class ContainerVillagerSelectedUI : public Singleton<ContainerVillagerSelectedUI> {
 public:
  // Both empty the row.
  void SetBuildingSelected(Ref<UnitVillager> villager);
  void RemoveBuildingSelected() { SetBuildingSelected(nullptr); }

 private:
  Ref<UiImage> imageIconBuildingSelected;
  Ref<SceneObject> transformContainerCreateUnits;

  AUTHORED(ContainerVillagerSelectedUI, Singleton,
           (imageIconBuildingSelected, transformContainerCreateUnits, SetBuildingSelected, RemoveBuildingSelected))
};

}  // namespace varnokast
