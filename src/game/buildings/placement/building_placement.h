#pragma once

#include "game/buildings/construction/build_system_utilities.h"
#include "game/core/scriptable_value.h"
#include "platform/base/geometry.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

class BuildingTemplateBounds;
class SOBuildingCreateCost;
struct Finger;

/// Lets the player choose a building's place with a ghost, which keeps its spot on the screen while the view pans and
/// can be dragged or sent somewhere with a tap. A derived class says what confirming does.
class BuildingPlacement : public Component {
 public:
  /// The scene's one placement, whichever kind it is.
  static inline Published<BuildingPlacement> Current;

  LayerMask ObstacleLayers() const { return layerMaskBuildObstacles; }

  /// A finger is dragging the ghost, so the view must not pan.
  bool IsBuilding() const { return svMovingBuildingTemplate->Value(); }
  bool HasTemplate() const { return static_cast<bool>(refActualBuildingTemplateBounds); }

  void CreateBuildingTemplateInScreenCenter(const SOBuildingCreateCost& cost);
  /// The ghost follows the first finger, and asks for confirmation when that lifts. Does nothing without a finger.
  void CreateBuildingTemplateWithFreeMovement(const SOBuildingCreateCost& cost);
  /// Destroys the ghost, if there is one, and closes the confirm panel.
  void CleanActualBuildingTemplate();
  /// Also happens when a building is selected.
  virtual void CancelBuild() { CleanActualBuildingTemplate(); }

 protected:
  void OnCreate() override;
  virtual void OnPlacementBegun() {}
  virtual void Confirm() = 0;

  const SOBuildingCreateCost& Cost() const;
  /// Where the ghost is gliding to, in whole metres.
  Vec3 Target() const;
  bool CanBuildIn(const Bounds& footprint) const;

 private:
  void OnStart() override;
  void OnDestroy() override { SetMoving(false); }
  void OnUpdate() override;
  void OnFingerDown(const Finger& finger);
  void OnFingerUpdate(const Finger& finger);
  void OnFingerTap(const Finger& finger);
  void OnFingerUp();

  void CreateTemplate(const SOBuildingCreateCost& cost);
  void SetMoving(bool moving) { svMovingBuildingTemplate->SetValue(moving); }
  void AimAt(const Finger& finger);
  void AskForConfirmation();
  void CheckIfCanBuildTemplate();
  /// Says why the ghost is red, once for each new reason, when the player is not dragging it.
  void TellRefusal(PlacementRefusal refusal);

  Ref<BuildingTemplateBounds> prefabBuildingTemplateBounds;
  LayerMask layerMaskBuildingTemplate;
  LayerMask layerMaskBuildObstacles;
  float snapSpeed = 10;  ///< share of the remaining distance a second
  Ref<ScriptableValueBool> svCanSelectWithFingerHold;
  Ref<ScriptableValueBool> svMovingBuildingTemplate;  ///< shared with the camera

  Ref<BuildingTemplateBounds> refActualBuildingTemplateBounds;
  Ref<const SOBuildingCreateCost> actualSOBuildingCreateCostToBuild;
  Vec3 buildingTemplatePositionOnGround;  ///< under the screen's centre
  Vec3 buildingTemplatePositionOffsetFromScreenCenter;
  Vec3 buildingTouchOffsetPosition;  ///< from the point by which the ghost is held
  float timeRestrictionToMoveTemplate = 0;
  PlacementRefusal toldRefusal = PlacementRefusal::None;
  LocalizedText localizedStringOffTheMap{"building_orders.placement_off_the_map"};
  LocalizedText localizedStringInTheFog{"building_orders.placement_in_the_fog"};
  LocalizedText localizedStringBlocked{"building_orders.placement_blocked"};
  LocalizedText localizedStringNearTheEdge{"building_orders.placement_near_the_edge"};

  AUTHORED(BuildingPlacement, Component,
           (prefabBuildingTemplateBounds, layerMaskBuildingTemplate, layerMaskBuildObstacles, snapSpeed,
            svCanSelectWithFingerHold, svMovingBuildingTemplate, localizedStringOffTheMap, localizedStringInTheFog,
            localizedStringBlocked, localizedStringNearTheEdge, CleanActualBuildingTemplate, CancelBuild))
};

}  // namespace varnokast
