/*
 * Moves a building's ghost over the ground and asks the player to confirm its place. The wanted
 * place is the sum of the ground point under the screen's centre, an offset from it and, during a
 * drag, the distance between finger and ghost. Touch events change only the offsets; the frame
 * update refreshes the centre, lets the ghost glide to the sum and checks whether it fits there.
 * Confirming goes to the derived class, while cancelling destroys the ghost.
 */
#include "game/buildings/placement/building_placement.h"

#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/construction/build_system_utilities.h"
#include "game/buildings/placement/building_template_bounds.h"
#include "game/buildings/placement/panel_confirm_creation_building.h"
#include "game/buildings/selection/buildings_selection.h"
#include "platform/input/touches.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace varnokast {
namespace {

// Floors to the metre grid, so a hit at x 12.7 gives 12 and one at -0.5 gives -1.
Vec3 GetPositionOnGroundFromRay(const Ray& ray) { return FromXZ(glm::floor(XZ(ray.At(Plane().DistanceAlong(ray))))); }

Vec3 GetPositionOnGroundAtScreenCenter() {
  return GetPositionOnGroundFromRay(Camera::Main()->RayThrough(Camera::Main()->PixelSize() * 0.5f));
}

}  // namespace

void BuildingPlacement::OnCreate() {
  Current = this;
  Touches& touches = Touches::Current();
  touches.onDown.Add({this, &BuildingPlacement::OnFingerDown});
  touches.onUpdate.Add({this, &BuildingPlacement::OnFingerUpdate});
  touches.onTap.Add({this, &BuildingPlacement::OnFingerTap});
  touches.onUp.Add({this, &BuildingPlacement::OnFingerUp});
}

void BuildingPlacement::OnStart() {
  if (const Ref<BuildingsSelection> selection = BuildingsSelection::FindInstanceInScene()) {
    // CancelBuild is virtual, so selecting a building runs the derived class's version.
    selection->OnBuildingBattleIdSelected.Add({this, &BuildingPlacement::CancelBuild});
  }
}

void BuildingPlacement::CreateBuildingTemplateInScreenCenter(const SOBuildingCreateCost& cost) {
  constexpr float kStillSeconds = 0.25f;
  CreateTemplate(cost);
  // Must follow CreateTemplate, which resets the time to 0. Until it runs out the ghost stays
  // where it was created, even if the view pans.
  timeRestrictionToMoveTemplate = kStillSeconds;
  AskForConfirmation();
}

void BuildingPlacement::CreateBuildingTemplateWithFreeMovement(const SOBuildingCreateCost& cost) {
  const std::vector<Finger>& fingers = Touches::Current().Fingers();
  if (fingers.empty()) return;
  CreateTemplate(cost);
  // CreateTemplate clears the moving flag through its cleanup, so the flag can only be set after
  // it. It is also what makes OnFingerUp ask for confirmation, as no panel is opened here.
  SetMoving(true);
  AimAt(fingers.front());
}

void BuildingPlacement::CreateTemplate(const SOBuildingCreateCost& cost) {
  // Drops the former ghost, its panel and any drag, so that there is one ghost at most.
  CleanActualBuildingTemplate();
  actualSOBuildingCreateCostToBuild = cost;
  timeRestrictionToMoveTemplate = 0;
  buildingTemplatePositionOnGround = GetPositionOnGroundAtScreenCenter();
  buildingTemplatePositionOffsetFromScreenCenter = buildingTouchOffsetPosition = {};

  refActualBuildingTemplateBounds = Instantiate(prefabBuildingTemplateBounds);
  refActualBuildingTemplateBounds->SetupTemplate(cost);
  refActualBuildingTemplateBounds->SetPosition(buildingTemplatePositionOnGround);
  OnPlacementBegun();
}

void BuildingPlacement::CleanActualBuildingTemplate() {
  // Comes before the early return, so the shared flag is cleared even when there is no ghost.
  SetMoving(false);
  if (!HasTemplate()) return;
  // Nothing resets the reference here: HasTemplate relies on it turning empty once its object is
  // destroyed.
  DestroyImmediate(refActualBuildingTemplateBounds->GetObject());
  PanelConfirmCreationBuilding::Instance->Close();
}

void BuildingPlacement::AskForConfirmation() {
  PanelConfirmCreationBuilding::Instance->Create({this, &BuildingPlacement::Confirm},
                                                 {this, &BuildingPlacement::CleanActualBuildingTemplate});
}

// A centre of x 20, an offset of 3 and a touch offset of 0.4 give 23.4, so the target is 23.
// Fractions come from grabbing the ghost in the middle of its glide.
Vec3 BuildingPlacement::Target() const {
  const Vec3 target =
      buildingTemplatePositionOnGround + buildingTemplatePositionOffsetFromScreenCenter + buildingTouchOffsetPosition;
  return {RoundToInt(target.x), 0, RoundToInt(target.z)};
}

bool BuildingPlacement::CanBuildIn(const Bounds& footprint) const {
  return BuildSystemUtilities::CanBuildInBoundsBecauseThereIsNoObstacles(footprint, layerMaskBuildObstacles, false);
}

void BuildingPlacement::OnUpdate() {
  // Holding a finger may select again once no ghost is left.
  if (!HasTemplate()) return svCanSelectWithFingerHold->SetValue(true);
  if (timeRestrictionToMoveTemplate > 0) {
    timeRestrictionToMoveTemplate -= Time::Delta();
  } else {
    buildingTemplatePositionOnGround = GetPositionOnGroundAtScreenCenter();
    BuildingTemplateBounds& ghost = *refActualBuildingTemplateBounds;
    // Covers a share of what remains: at a speed of 10 and a frame of 0.02 seconds that is a
    // fifth, so 5 metres shrink to 4. The glide therefore slows down towards the target.
    ghost.SetPosition(Lerp(ghost.Position(), Target(), Time::Delta() * snapSpeed));
    svCanSelectWithFingerHold->SetValue(false);
  }
  CheckIfCanBuildTemplate();
}

// Judges the place where the ghost is shown now, which can differ from Target() while it glides.
// An enabled button is thus no promise: BuildSystem checks the target again when confirmed.
void BuildingPlacement::CheckIfCanBuildTemplate() {
  const PlacementRefusal refusal = BuildSystemUtilities::WhyNotBuildIn(refActualBuildingTemplateBounds->BoundTemplate(),
                                                                       layerMaskBuildObstacles, false);
  const bool canBuild = refusal == PlacementRefusal::None;
  refActualBuildingTemplateBounds->SetCanBuild(canBuild);
  PanelConfirmCreationBuilding& panel = *PanelConfirmCreationBuilding::Instance;
  canBuild ? panel.EnableButtonConfirm() : panel.DisableButtonConfirm();
  TellRefusal(refusal);
}

void BuildingPlacement::TellRefusal(PlacementRefusal refusal) {
  // A place that fits clears the memory, so the same reason is told again when it returns later.
  if (refusal == PlacementRefusal::None) toldRefusal = refusal;
  // Leaving before the reason is remembered keeps it pending: a ghost dropped on a blocked place
  // gets its message once the drag is over.
  if (refusal == toldRefusal || svMovingBuildingTemplate->Value() || !PanelTextMessageToPlayer::Instance) return;
  toldRefusal = refusal;
  const LocalizedText& reason = refusal == PlacementRefusal::OffTheMap  ? localizedStringOffTheMap
                                : refusal == PlacementRefusal::InTheFog ? localizedStringInTheFog
                                : refusal == PlacementRefusal::Blocked  ? localizedStringBlocked
                                                                        : localizedStringNearTheEdge;
  PanelTextMessageToPlayer::Instance->SetMessageToPlayer(reason.Get());
}

// Stored relative to the centre so that it survives panning: a finger at x 25 with the centre at
// 20 gives 5, and the ghost stays 5 metres from wherever the centre moves.
void BuildingPlacement::AimAt(const Finger& finger) {
  buildingTemplatePositionOffsetFromScreenCenter =
      GetPositionOnGroundFromRay(finger.GetRay()) - buildingTemplatePositionOnGround;
}

void BuildingPlacement::OnFingerDown(const Finger& finger) {
  constexpr float kReach = 100.0f;
  if (!HasTemplate() || finger.overInterface || !CastRay(finger.GetRay(), kReach, layerMaskBuildingTemplate)) return;
  SetMoving(true);
  // Keeps the ghost from jumping to the finger: held at x 21 while it stands at 23, it stays 2
  // metres ahead during the drag.
  buildingTouchOffsetPosition =
      refActualBuildingTemplateBounds->Position() - GetPositionOnGroundFromRay(finger.GetRay());
}

void BuildingPlacement::OnFingerUpdate(const Finger& finger) {
  if (IsBuilding()) AimAt(finger);
}

void BuildingPlacement::OnFingerTap(const Finger& finger) {
  if (HasTemplate() && !finger.overInterface) AimAt(finger);
}

void BuildingPlacement::OnFingerUp() {
  // Reads the moving flag, so it has to run before the flag is cleared.
  if (IsBuilding() && HasTemplate()) AskForConfirmation();
  SetMoving(false);
  // Folds the grip into the lasting offset. The sum and so the target stay the same, and a later
  // tap centres the ghost on the tapped point without the old grip.
  buildingTemplatePositionOffsetFromScreenCenter += std::exchange(buildingTouchOffsetPosition, {});
}

// Needs an earlier CreateTemplate. The reference outlives the ghost, so callers test HasTemplate
// and not this.
const SOBuildingCreateCost& BuildingPlacement::Cost() const { return *actualSOBuildingCreateCostToBuild; }

}  // namespace varnokast
