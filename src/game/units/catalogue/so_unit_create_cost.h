#pragma once

#include "game/units/catalogue/so_unit_type.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class SOObjectType;
class SOTechnology;
class SOTechTreeItem;
class Unit;

/// Where the custom lobby stands a unit's model.
struct CustomLobbyPlacement {
  Vec3 offsetPosition;
  Vec3 scale;
  float rotationYAxis = 0;  ///< degrees
};

/// How a unit is produced.
class SOUnitCreateCost : public Asset {
 public:
  Sprite icon;
  float timeToCreate = 0;  ///< seconds
  Ref<SOUnitType> soUnitType;
  Ref<Unit> prefabUnit;
  int16_t woodCost = 0;
  int16_t goldCost = 0;
  int16_t foodCost = 0;
  uint8_t quantityUnitsRestriction = 0;  ///< the most that a player may have alive; 0 for no limit
  uint8_t populationCost = 1;
  /// Only once it is available does a battle offer the unit.
  Ref<SOTechTreeItem> soTechTreeItemRequeriment;
  Vec3 positionCameraPreviewTechTree{0, 0.6f, -4.5f};  ///< of the tree's preview camera, from the model
  std::vector<Ref<SOTechnology>> arrayTechnologiesRequiried;  ///< read by nothing
  std::vector<Ref<SOObjectType>> arraySoObjectType;  ///< the kinds of its cosmetic slots

  // How the menus frame it.
  float zoomAmountInCustomizationPreview = 0;
  float horizontalOffsetInCustomizationPreview = 0;
  float verticalOffsetInCustomizationPreview = 0;
  Vec3 offsetPositionCustomLobby;
  Vec3 scaleCustomLobby{1, 1, 1};
  float rotationYAxisCustomLobby = 0;  ///< degrees

  uint8_t Id = 0;  ///< its place in this battle's catalogue

  /// Whether a battle may offer it.
  bool AvaibleInBattle() const;
  CustomLobbyPlacement VisualConfigurationCustomLobby() const {
    return {offsetPositionCustomLobby, scaleCustomLobby, rotationYAxisCustomLobby};
  }

  AUTHORED(SOUnitCreateCost, Asset,
           (icon, timeToCreate, soUnitType, prefabUnit, woodCost, goldCost, foodCost, quantityUnitsRestriction,
            populationCost, soTechTreeItemRequeriment, positionCameraPreviewTechTree, arrayTechnologiesRequiried,
            arraySoObjectType, zoomAmountInCustomizationPreview, horizontalOffsetInCustomizationPreview,
            verticalOffsetInCustomizationPreview, offsetPositionCustomLobby, scaleCustomLobby,
            rotationYAxisCustomLobby))
};

}  // namespace varnokast
