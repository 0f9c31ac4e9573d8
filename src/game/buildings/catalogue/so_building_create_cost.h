#pragma once

#include "platform/scene/asset.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class Building;
class SOBuildingType;
class SOTechnology;
class SOTechTreeItem;

/// How a building is obtained.
class SOBuildingCreateCost : public Asset {
 public:
  Sprite icon;
  Ref<Building> prefabBuilding;
  Ref<SOBuildingType> soBuildingType;
  bool playerCanBuildThis = false;
  float buildTime = 1;  ///< seconds, for one villager
  uint8_t quantityBuildingsRestriction = 0;  ///< the most that a player may have; 0 for no limit
  int16_t woodCost = 0;
  int16_t goldCost = 0;
  int16_t foodCost = 0;
  Ref<SOTechTreeItem> soTechTreeItemRequeriment;
  std::vector<Ref<SOTechnology>> arraySoTechnologiesRequerimentToBuild;

  // How the menus frame it.
  float zoomAmountInCustomizationPreview = 0;
  float horizontalOffsetInCustomizationPreview = 0;
  float verticalOffsetInCustomizationPreview = 0;
  Vec3 positionCameraPreviewTechTree{0, 5, -13};  ///< of the tree's preview camera, from the model

  uint8_t Id = 0;  ///< its place in this battle's catalogue

 private:
  void OnLoaded() override {
    if (buildTime <= 0) Fail("buildTime must be above 0");
  }

  AUTHORED(SOBuildingCreateCost, Asset,
           (icon, prefabBuilding, soBuildingType, playerCanBuildThis, buildTime, quantityBuildingsRestriction, woodCost,
            goldCost, foodCost, soTechTreeItemRequeriment, arraySoTechnologiesRequerimentToBuild,
            zoomAmountInCustomizationPreview, horizontalOffsetInCustomizationPreview,
            verticalOffsetInCustomizationPreview, positionCameraPreviewTechTree))
};

}  // namespace varnokast
