/*
 * Turns gestures into window events for one phone and steps the rig after each, so that the game
 * handles them frame by frame. Controls are looked up by name among the active elements and aimed
 * at by their middle. Lookups switch to the phone's runtime for their duration, since several may
 * share the rig. The two functions at the end walk the current interface instead and report faults
 * of layout as text.
 */
#include "support/hand.h"

#include "game/battle_ui/hints/animate_rect_transform_y.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/menu/button_create_building_ui.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/minimap/mini_map_navigation.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/controls/ui_control.h"
#include "platform/ui/controls/ui_scroll.h"
#include "platform/ui/interface.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void Hand::Press(std::string_view control, std::source_location caller) {
  // Waiting here keeps the tap from landing on a panel that still covers the control. `caller` is
  // the place that called Press, so the wait is reported from there.
  rig.RunUntil([&] { return CanReach(control); }, 30, caller);
  Tap(PixelOf(control));
}

void Hand::Tap(Vec2 pixel) {
  Down(pixel);
  Up(pixel);
}

void Hand::LookAt(Vec3 place) {
  const Ref<MiniMapNavigation> minimap = Shown<MiniMapNavigation>().at(0);
  const Rect shown = minimap->GetComponent<UiRect>()->ScreenRect();
  // The place as a share of the map, laid over the minimap's rectangle. On a map of 100 and a
  // minimap 200 pixels wide, x = 25 is tapped 50 pixels from its lower edge in x.
  Tap(shown.min + XZ(place) / minimap->mapSize * shown.Size());
  rig.RunUntil([&] { return DistanceXZ(CameraMovement::Instance->Position(), place) < 0.3f; }, 10);
}

void Hand::TapAt(Vec3 place) {
  LookAt(place);
  // The camera has to rest first, because the pixel of a point depends on where the camera is.
  TapWorld(place);
  rig.Run(0.4f);
}

// Throws if no button shown in the menu offers the building.
Vec2 Hand::OpenBuildMenuAt(const SOBuildingCreateCost& cost) {
  Press("BuildToggle");
  rig.Step(2);
  const Runtime::Scope scope(phone);
  for (const Ref<ButtonCreateBuildingUI>& button : Shown<ButtonCreateBuildingUI>()) {
    if (button->SoBuildingCreateCostId() == cost.Id) return PixelOf(*button);
  }
  throw std::runtime_error("the menu has no " + cost.ContentId());
}

void Hand::Place(const SOBuildingCreateCost& cost, Vec3 spot) {
  Tap(OpenBuildMenuAt(cost));
  rig.Run(0.6f);
  // Half a unit in from the corner, so that a small error in the tap does not reach the
  // neighbouring unit.
  TapWorld(spot + Vec3(0.5f, 0, 0.5f));
  rig.Run(0.6f);
  Press("ConfirmPlacement");
  rig.Run(0.6f);
  Press("CancelPlacement");
  rig.Run(1);
}

void Hand::Drag(Vec2 from, Vec2 to, int frames) {
  Down(from);
  // Starts at 1 so that the last move ends exactly on the target. With 8 frames the whole drag
  // takes 10 steps, counting down and up.
  for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
  Up(to);
}

void Hand::Type(const std::string& text) { Send({.kind = WindowEvent::Kind::Text, .text = text}); }

void Hand::PressKey(Key key) {
  Send({.kind = WindowEvent::Kind::KeyDown, .key = key});
  Send({.kind = WindowEvent::Kind::KeyUp, .key = key});
}

Vec2 Hand::PixelOf(Vec3 point) const {
  const Runtime::Scope scope(phone);
  return Vec2(Camera::Main()->ToScreen(point));
}

// The control must be there, as Find gives null otherwise; CanReach can be asked first.
Vec2 Hand::PixelOf(std::string_view control) const {
  const Runtime::Scope scope(phone);
  return Find(control)->ScreenRect().Center();
}

Vec2 Hand::PixelOf(const Component& control) const {
  const Runtime::Scope scope(phone);
  return control.GetComponent<UiRect>()->ScreenRect().Center();
}

// Takes the element in front at the control's middle and asks whether it lies inside the control.
// A label on a button therefore does not block it, but a panel over it does.
bool Hand::CanReach(std::string_view control) const {
  const Runtime::Scope scope(phone);
  const Ref<UiRect> element = Find(control);
  const Ref<UiRect> front = element ? Interface::Current().ElementAt(PixelOf(control)) : nullptr;
  return front && front->GetObject().IsInside(element->GetObject());
}

std::string Hand::TextOf(std::string_view control) const {
  const Runtime::Scope scope(phone);
  return Find(control)->GetComponentInChildren<UiText>()->Text();
}

// Splits at the last slash: "PlayerSide/Surrender" finds an active "Surrender" with "PlayerSide/"
// anywhere in its path, not just as its parent. Without a slash, npos + 1 wraps to 0 and the whole
// text is the name. The first match wins.
Ref<UiRect> Hand::Find(std::string_view control) const {
  const size_t slash = control.rfind('/');
  const std::string_view name = control.substr(slash + 1);
  const std::string above = slash == std::string_view::npos ? "" : fmt::format("{}/", control.substr(0, slash));
  for (const Ref<UiRect>& element : FindAllByType<UiRect>()) {
    const SceneObject& object = element->GetObject();
    if (object.IsActive() && object.name == name && object.Path().find(above) != std::string::npos) return element;
  }
  return {};
}

// One step for each event, so that no two of them fall into the same frame.
void Hand::Send(WindowEvent event) {
  phone.Get<Screen>().Post(std::move(event));
  rig.Step();
}

std::vector<std::string> LayoutFaults() {
  constexpr float kSmallestTarget = 48;
  // A pixel wider on each side, so that rounding at the edge is no fault.
  const Rect screen{Vec2(-1), Vec2(Screen::Current().size + 1)};
  std::vector<std::string> faults;
  Interface::Current().Walk([&](const UiFrame& frame) {
    const Ref<UiText> text = frame.element->GetComponent<UiText>();
    const Ref<UiControl> control = frame.element->GetComponent<UiControl>();
    const Ref<AnimateRectTransformY> slide = frame.element->GetComponentInParent<AnimateRectTransformY>();
    // Skips what lies beneath a slide whose animation is still at time 0.
    if (slide && slide->ActualTimeAnimation() == 0) return;
    const Vec2 size = frame.rect.Size();
    const Rect seen = frame.mapping.ToScreen(frame.rect);
    // Content of a scroll may reach past the screen, since it can be scrolled into view.
    const bool leaves = seen.Intersection(screen) != seen && !frame.element->GetComponentInParent<UiScroll>();
    // Measured in the interface's own units, before the mapping to pixels, with 0.1 of slack:
    // 47.95 passes.
    const bool tooSmall = control && control->interactable && std::min(size.x, size.y) < kSmallestTarget - 0.1f;
    if (tooSmall || (text && !text->Fits(size)) || ((text || control) && leaves))
      faults.push_back(frame.element->GetObject().Path());
  });
  return faults;
}

std::vector<std::string> OverlappingControls(std::string_view within) {
  constexpr float kTolerance = 1;  // pixels
  struct Shown {
    const SceneObject* object;
    Rect seen;
  };
  std::vector<Shown> shown;
  Interface::Current().Walk([&](const UiFrame& frame) {
    const SceneObject& object = frame.element->GetObject();
    const Ref<AnimateRectTransformY> slide = object.GetComponentInParent<AnimateRectTransformY>();
    if (slide && slide->ActualTimeAnimation() == 0) return;
    if (object.GetComponentInParent<UiScroll>()) return;
    // The slashes match a whole name in the path, so "Panel" does not take in "PanelRewards", and
    // the named object itself is left out.
    if (!within.empty() && object.Path().find(fmt::format("/{}/", within)) == std::string::npos) return;
    const Ref<UiText> text = object.GetComponent<UiText>();
    if (object.GetComponent<UiControl>() || (text && !text->Text().empty()))
      shown.push_back({&object, frame.mapping.ToScreen(frame.rect)});
  });
  const auto isWithin = [](const SceneObject* inner, const SceneObject* outer) {
    for (Ref<SceneObject> step = inner->Parent(); step; step = step->Parent()) {
      if (step.Get() == outer) return true;
    }
    return false;
  };
  std::vector<std::string> overlaps;
  for (size_t first = 0; first < shown.size(); ++first) {
    // Starts after the first, so that each pair is compared once.
    for (size_t second = first + 1; second < shown.size(); ++second) {
      const Shown& a = shown[first];
      const Shown& b = shown[second];
      // A label on its own button covers it by design, at whatever depth.
      if (isWithin(a.object, b.object) || isWithin(b.object, a.object)) continue;
      const Vec2 common = a.seen.Intersection(b.seen).Size();
      // Both sides must exceed the tolerance, so neighbours that share a strip of 40 by 0.5 pixels
      // do not count.
      if (common.x > kTolerance && common.y > kTolerance)
        overlaps.push_back(
            fmt::format("{} and {}, by {}x{} pixels", a.object->Path(), b.object->Path(), common.x, common.y));
    }
  }
  return overlaps;
}

}  // namespace varnokast
