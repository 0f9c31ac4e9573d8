#pragma once

#include "platform/render/window_event.h"
#include "support/rig.h"

namespace varnokast {

class Component;
class SOBuildingCreateCost;
class UiRect;

/// A player's hand on the screen of the runtime that is current when it is made. Each gesture steps the rig until it is
/// over. Controls are named by their object's name or path, and only the active ones count.
class Hand {
 public:
  explicit Hand(Rig& rig) : rig(rig), phone(Runtime::Current()) {}

  /// Waits until a touch in its middle would reach it, then taps it.
  void Press(std::string_view control, std::source_location caller = std::source_location::current());
  void Tap(Vec2 pixel);
  /// Where the main camera shows that point.
  void TapWorld(Vec3 point) { Tap(PixelOf(point)); }
  void Tap(const Component& control) { Tap(PixelOf(control)); }
  void Drag(Vec2 from, Vec2 to, int frames = 8);
  void Type(const std::string& text);
  void PressKey(Key key);

  /// Brings the battle camera over the place with a tap on the minimap, and waits until it rests there.
  void LookAt(Vec3 place);
  /// Taps the place with the camera on it, and waits out the time in which a second tap would make a double tap.
  void TapAt(Vec3 place);

  /// Opens the hammer's menu and gives where it offers that building.
  Vec2 OpenBuildMenuAt(const SOBuildingCreateCost& cost);
  /// Picks that building from the hammer's menu, puts it with its corner on the spot, confirms and leaves placement.
  void Place(const SOBuildingCreateCost& cost, Vec3 spot);

  // The steps of a gesture, one frame each.
  void Down(Vec2 pixel, int finger = 0) { Touch(WindowEvent::Kind::FingerDown, pixel, finger); }
  void Move(Vec2 pixel, int finger = 0) { Touch(WindowEvent::Kind::FingerMove, pixel, finger); }
  void Up(Vec2 pixel, int finger = 0) { Touch(WindowEvent::Kind::FingerUp, pixel, finger); }

  Vec2 PixelOf(Vec3 point) const;
  /// Its middle.
  Vec2 PixelOf(std::string_view control) const;
  Vec2 PixelOf(const Component& control) const;
  bool CanReach(std::string_view control) const;
  /// What the first text in it shows.
  std::string TextOf(std::string_view control) const;

 private:
  Ref<UiRect> Find(std::string_view control) const;
  void Touch(WindowEvent::Kind kind, Vec2 pixel, int finger) {
    Send({.kind = kind, .position = pixel, .finger = finger});
  }
  void Send(WindowEvent event);

  Rig& rig;
  Runtime& phone;
};

/// The current runtime's components of that type that are active and enabled, in the order of its scene.
template <class T>
std::vector<Ref<T>> Shown() {
  std::vector<Ref<T>> shown = FindAllByType<T>();
  std::erase_if(shown, [](const Ref<T>& one) { return !one->IsActiveAndEnabled(); });
  return shown;
}

/// The paths of the current runtime's shown texts that do not fit their room, and of its controls that are too small to
/// touch or leave the screen.
std::vector<std::string> LayoutFaults();

/// The pairs of the current runtime's shown controls and texts that cover each other, neither within the other; only
/// those beneath an object of that name, when one is given.
std::vector<std::string> OverlappingControls(std::string_view within = "");

}  // namespace varnokast
