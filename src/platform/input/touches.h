#pragma once

#include <deque>

#include "platform/input/finger.h"
#include "platform/render/window_event.h"
#include "platform/scene/runtime.h"

namespace varnokast {

/// What lies over the world and may take a finger away from it.
class TouchSurface {
 public:
  virtual bool Covers(Vec2 pixel) = 0;
  /// Once a frame for each finger, after the listeners of `Touches`.
  virtual void Follow(const Finger& finger) = 0;

 protected:
  ~TouchSurface() = default;
};

/// The fingers on the screen. The mouse counts as one finger, and its wheel as two that pinch.
///
/// Within a frame each finger raises tap, down, update and up in that order, as far as they apply. A finger never goes
/// down and up in the same frame.
class Touches : public Object {
 public:
  /// Lifted before it was held, without having moved or having had company.
  Event<const Finger&> onTap;
  Event<const Finger&> onDown;
  /// In every frame of its life, moving or not.
  Event<const Finger&> onUpdate;
  Event<const Finger&> onUp;

  Touches();
  static Touches& Current() { return Runtime::Current().Get<Touches>(); }

  /// With those that went up in this frame.
  const std::vector<Finger>& Fingers() const { return fingers; }
  /// The last frame's distance between two pinching fingers over this frame's; 1 when there is no such pair. Fingers
  /// on the interface do not pinch.
  float PinchRatio() const;

  /// While it is held, a tap goes to the last holder alone and to none of the listeners of `onTap`: what any tap moves
  /// on, such as a line of a conversation, takes it from the world beneath. A destroyed holder lets go by itself.
  void HoldTaps(Listener<const Finger&> holder);
  void ReleaseTaps(const Object* owner);

  /// Stops listening on all four events, and lets go of the taps.
  void RemoveListenersOf(const Object* owner);
  void SetSurface(Ref<TouchSurface> next) { surface = std::move(next); }

 private:
  struct Contact {
    WindowEvent::Kind kind;  ///< one of the three finger kinds
    int64_t id = 0;
    Vec2 position;
  };

  void Advance();
  void Collect(const WindowEvent& event);
  void PlayWheel();
  /// False when it has to wait for the next frame.
  bool Apply(const Contact& contact);
  void Measure(Finger& finger);
  void Announce(const Finger& finger);

  std::vector<Finger> fingers;
  std::vector<Listener<const Finger&>> tapHolders;
  std::deque<Contact> contacts;
  Ref<TouchSurface> surface;
  float wheelNotches = 0;  ///< not yet played as a pinch
  Vec2 wheelPosition;
};

}  // namespace varnokast
