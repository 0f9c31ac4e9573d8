#pragma once

#include "game/core/singleton.h"

namespace varnokast {

class ButtonCreateBuildingUI;

/// The build menu: one button for each building of the local player's empire.
class ContainerCreateBuildingsUI : public Singleton<ContainerCreateBuildingsUI> {
 public:
  /// For every opening of the menu: clears the selection, and sets its villagers aside to build what is placed next.
  void CreateAllButtonsToBuild();

 private:
  Ref<ButtonCreateBuildingUI> prefabButtonCreateBuildingUI;
  Ref<SceneObject> transformContainerCreateBuildings;

  AUTHORED(ContainerCreateBuildingsUI, Singleton,
           (prefabButtonCreateBuildingUI, transformContainerCreateBuildings, CreateAllButtonsToBuild))
};

}  // namespace varnokast
