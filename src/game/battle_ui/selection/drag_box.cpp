/*
 * Runs the drag-box mode from its toggle to the selection. Switching it on clears both selections,
 * stops the camera and, a frame later, raises the svSelectDragActivated value that the touch
 * handlers check. The first finger to press outside the interface then owns the drag, and its
 * updates move the end corner. Its release projects the box onto the ground and selects the units
 * that touch it, and DisableSelectDrag lowers the value and frees the camera.
 */
#include "game/battle_ui/selection/drag_box.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/battle_ui/touch/touch_picks.h"
#include "game/buildings/placement/build_system.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/core/scriptable_value.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/camera/camera_movement.h"
#include "platform/input/touches.h"
#include "platform/render/camera.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {
namespace {

float DistancePointToLineSegment(Vec2 point, Vec2 a, Vec2 b) {
  // The fraction of the way from a to b where the perpendicular from the point lands: a (0, 0), b
  // (4, 0) and point (1, 3) give 4 / 16 = 0.25 and a distance of 3. Ends that coincide would
  // divide by zero, so they use 0, which measures to a.
  const float along = IsZero(b - a) ? 0 : Dot(point - a, b - a) / LengthSquared(b - a);
  return Distance(point, Lerp(a, b, along));
}

/// A point on a side is left to the distance from that side, so a triangle without area contains nothing.
bool IsPointInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  // Twice the signed area of the triangle point, from, to; the sign tells on which side of the
  // line the point lies. For a (0, 0), b (4, 0), c (0, 4) and point (1, 1) the three values are 4,
  // 8 and 4, so it is inside.
  const auto side = [&](Vec2 from, Vec2 to) {
    return (point.x - to.x) * (from.y - to.y) - (from.x - to.x) * (point.y - to.y);
  };
  const auto [least, most] = std::minmax({side(a, b), side(b, c), side(c, a)});
  // Both signs are accepted because the winding of the corners depends on the direction of the
  // drag.
  return least > 0 || most < 0;
}

}  // namespace

float DistancePointToTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  if (IsPointInTriangle(point, a, b, c)) return 0;
  return std::min({DistancePointToLineSegment(point, a, b), DistancePointToLineSegment(point, b, c),
                   DistancePointToLineSegment(point, c, a)});
}

void ToggleSelectDrag::OnCreate() {
  Instance = this;
  ChangeImageColor();
  Runtime::Current().onFocusChanged.Add({this, [this](bool focused) {
                                           if (!focused) toggleSelecDragActivated->SetOn(false);
                                         }});
}

void ToggleSelectDrag::OnSelectDragEnabled() {
  UnitsSelection::Instance->DeselectAllUnits();
  BuildingsSelection::Instance->DeselectAllBuildings();
  CameraMovement::Instance->canMoveCamera = false;
  BuildSystem::Instance->CancelBuild();
  StartSequence(CouActivate());
}

Sequence ToggleSelectDrag::CouActivate() {
  // The touch that pressed the toggle must not start a drag.
  co_await NextFrame();
  svSelectDragActivated->SetValue(true);
}

void ToggleSelectDrag::DisableSelectDrag() {
  // Cancels a pending CouActivate, which would otherwise raise the value after the mode has been
  // left.
  StopAllSequences();
  toggleSelecDragActivated->SetOn(false);
  svSelectDragActivated->SetValue(false);
  CameraMovement::Instance->canMoveCamera = true;
}

void ToggleSelectDrag::ChangeImageColor() {
  imageIconSelectDrag->color =
      toggleSelecDragActivated->IsOn() ? colorIconSelectDragActivated : colorIconSelectDragDisabled;
}

void MechanicSelectDrag::OnCreate() { svSelectDragActivated->SetValue(false); }

void MechanicSelectDrag::OnEnable() {
  Touches& touches = Touches::Current();
  touches.onDown.Add({this, &MechanicSelectDrag::OnFingerDown});
  touches.onUpdate.Add({this, &MechanicSelectDrag::OnFingerUpdate});
  touches.onUp.Add({this, &MechanicSelectDrag::OnFingerUp});
}

void MechanicSelectDrag::OnDisable() { Touches::Current().RemoveListenersOf(this); }

void MechanicSelectDrag::OnFingerDown(const Finger& finger) {
  // One finger owns the drag; others are ignored until it lifts.
  if (!svSelectDragActivated->Value() || draggingFinger) return;
  if (!finger.overInterface) {
    draggingFinger = finger.id;
    initPositionScreenDrag = finger.position;
  } else if (!ToggleSelectDrag::Instance->GetComponent<UiRect>()->ScreenRect().Contains(finger.position)) {
    // A press on the toggle itself switches it off by its click, which would otherwise switch it back on.
    ToggleSelectDrag::Instance->DisableSelectDrag();
  }
}

void MechanicSelectDrag::OnFingerUpdate(const Finger& finger) {
  // An empty draggingFinger equals no id, so updates outside a drag are dropped.
  if (finger.id == draggingFinger) endPositionScreenDrag = finger.position;
}

void MechanicSelectDrag::OnFingerUp(const Finger& finger) {
  if (finger.id != draggingFinger) return;
  // Released before the mode is checked, so a drag whose mode was switched off midway does not
  // block the next OnFingerDown.
  draggingFinger.reset();
  if (!svSelectDragActivated->Value()) return;
  // A cancelled touch, or an end corner equal to the start, selects nothing, yet the mode still
  // ends.
  if (endPositionScreenDrag != initPositionScreenDrag && !finger.cancelled) SelectUnitsUnderBox();
  ToggleSelectDrag::Instance->DisableSelectDrag();
}

void MechanicSelectDrag::SelectUnitsUnderBox() const {
  const auto under = [](float x, float y) { return XZ(GroundPointOf(Camera::Main()->RayThrough({x, y}))); };
  const Vec2 from = initPositionScreenDrag;
  const Vec2 to = endPositionScreenDrag;
  // Each corner is projected on its own, because in perspective a screen rectangle does not
  // generally cover a rectangle of ground. They run around the box, so 0-1-2 and 0-2-3 split it
  // along a diagonal.
  const std::array corners{under(from.x, from.y), under(to.x, from.y), under(to.x, to.y), under(from.x, to.y)};

  UnitsSelection& selection = *UnitsSelection::Instance;
  // AddSelectableUnit obeys the kind filter, which an earlier SelectVillagers may have left at
  // workers only.
  selection.SetAllUnitBehaviourTypeToSelection();
  const std::string& login = DictionaryConnectionPlayers::LocalPlayerIdLogin();
  for (const Ref<Unit>& unit : DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(login)) {
    const Vec2 place = XZ(unit->Position());
    const float distance = std::min(DistancePointToTriangle(place, corners[0], corners[1], corners[2]),
                                    DistancePointToTriangle(place, corners[0], corners[2], corners[3]));
    // The nearer triangle decides. With a radius of 0.5, a unit centred 0.4 outside the box is
    // taken, and one at exactly 0.5 is not.
    if (distance < unit->SoUnitBattle().unitRadius) selection.AddSelectableUnit(unit->UnitBattleId());
  }
}

void MechanicSelectDrag::OnLateUpdate() {
  if (!draggingFinger || !svSelectDragActivated->Value()) return;
  const Camera& camera = *Camera::Main();
  const SceneObject& eye = camera.GetObject();
  const auto oneMetreAhead = [&](Vec2 pixel) {
    // Turns the ray into camera space and divides by depth to find where it crosses z = 1:
    // direction (0.3, 0.2, 0.5) gives (0.6, 0.4).
    const Vec3 direction = Inverse(eye.Rotation()) * camera.RayThrough(pixel).direction;
    return Vec2(direction) / direction.z;
  };
  const Vec2 from = oneMetreAhead(initPositionScreenDrag);
  const Vec2 to = oneMetreAhead(endPositionScreenDrag);

  // Scaling it along with its distance keeps it as it looks at one metre, and clear of the near plane.
  const float distance = 2 * camera.nearClip;
  // With a near clip of 0.3 both distance and scale are 0.6, so a side 0.5 long at one metre is
  // drawn 0.3 long and covers the same pixels.
  pen.placement =
      Compose(eye.Position() + eye.Forward() * distance, eye.Rotation() * Euler({-90, 0, 0}), Vec3(distance));
  // The absolute difference keeps the size positive whichever way the finger was dragged.
  pen.RoundedRectangle((from + to) / 2.0f, glm::abs(to - from), 0.01f);
}

}  // namespace varnokast
