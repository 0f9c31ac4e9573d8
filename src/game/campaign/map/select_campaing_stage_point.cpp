/*
 * Casts a ray from each tap into the map and selects the open stage it meets, or clears the
 * selection and closes the description when it meets none. A finger held still clears them too,
 * once a touch: `held` keeps its id until it goes up. The listeners live from enable to disable.
 */
#include "game/campaign/map/select_campaing_stage_point.h"

#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/map/stage_point_scroll_map.h"
#include "game/campaign/map_screen/panel_stage_description.h"
#include "platform/input/touches.h"
#include "platform/physics/physics.h"

namespace varnokast {
namespace {

constexpr float kRayLength = 100;

}  // namespace

void SelectCampaingStagePoint::OnEnable() {
  Touches& touches = Touches::Current();
  touches.onTap.Add({this, &SelectCampaingStagePoint::OnSelectMissionPoint});
  touches.onUpdate.Add({this, &SelectCampaingStagePoint::OnFingerUpdate});
  touches.onUp.Add({this, [this](const Finger& finger) { std::erase(held, finger.id); }});
}

void SelectCampaingStagePoint::OnDisable() { Touches::Current().RemoveListenersOf(this); }

void SelectCampaingStagePoint::OnFingerUpdate(const Finger& finger) {
  if (!finger.IsHeld() || finger.hasMoved || std::ranges::count(held, finger.id)) return;
  held.push_back(finger.id);
  OnFingerOld(finger);
}

void SelectCampaingStagePoint::ForgetSelection() {
  if (refStagePointScrollMap) refStagePointScrollMap->Deselect();
  refStagePointScrollMap = {};
}

void SelectCampaingStagePoint::OnSelectMissionPoint(const Finger& finger) {
  if (finger.overInterface) return;
  Ref<StagePointScrollMap> point;
  if (const std::optional<RayHit> hit = CastRay(finger.GetRay(), kRayLength, layerMaskMissionPoint)) {
    // The collider may sit on a child of the point, so the search climbs through its parents.
    point = hit->collider->GetObject().GetComponentInParent<StagePointScrollMap>();
  }
  // A locked stage counts as empty ground and falls through to the closing below.
  if (point && point->Stage() && point->Stage()->HaveAllRequeriments()) {
    // The old point goes first: both calls write the same lobby field, and the other order would
    // wipe the new choice.
    if (refStagePointScrollMap) refStagePointScrollMap->Deselect();
    point->Select();
    refStagePointScrollMap = point;
    return;
  }
  PanelStageDescription::Instance->CloseIfShown();
  ForgetSelection();
}

void SelectCampaingStagePoint::OnFingerOld(const Finger& finger) {
  if (finger.overInterface) return;
  ForgetSelection();
  PanelStageDescription::Instance->CloseIfShown();
}

}  // namespace varnokast
