/*
 * Turns the window's finger, mouse and wheel events into one list of fingers, advanced once in
 * each input phase. Events are first queued as contacts, then applied in order until one has to
 * wait for the next frame. After that every finger is measured, and only then do listeners hear of
 * any. The wheel plays as two made-up fingers, and only in frames with no other contact waiting.
 */
#include "platform/input/touches.h"

#include "platform/render/screen.h"

namespace varnokast {
namespace {

using Kind = WindowEvent::Kind;

// The window system numbers real fingers from 0.
constexpr int64_t kMouseFinger = -1;
constexpr int64_t kFirstWheelFinger = -2;
constexpr int64_t kSecondWheelFinger = -3;

// Wheel fingers have ids -2 and -3, below the mouse's -1 and the real ones from 0.
bool IsOfWheel(const Finger& finger) { return finger.id <= kFirstWheelFinger; }

// The pixels in a 360th of the screen's height: 3 on a screen 1080 high.
float ScreenUnit() { return Screen::Current().size.y / 360.0f; }

}  // namespace

Touches::Touches() {
  // The screen comes first, so that it has gathered the frame's events by the time they are read.
  Screen::Current();
  Runtime::Current().On(Phase::Input, {this, &Touches::Advance});
}

float Touches::PinchRatio() const {
  std::vector<const Finger*> pair;
  for (const Finger& finger : fingers) {
    if (!finger.startedOverInterface && !finger.overInterface) pair.push_back(&finger);
  }
  // A third finger on the world ends the pinch as surely as lifting one of the two.
  if (pair.size() != 2) return 1;
  const float before = Distance(pair[0]->previousPosition, pair[1]->previousPosition);
  const float now = Distance(pair[0]->position, pair[1]->position);
  // Fingers spreading from 100 to 200 pixels apart give 0.5. Two on the same pixel would give zero
  // or a division by zero, so they count as no pinch.
  return before > 0 && now > 0 ? before / now : 1;
}

void Touches::HoldTaps(Listener<const Finger&> holder) { tapHolders.push_back(std::move(holder)); }

void Touches::ReleaseTaps(const Object* owner) {
  std::erase_if(tapHolders, [&](const Listener<const Finger&>& holder) { return holder.BelongsTo(owner); });
}

void Touches::RemoveListenersOf(const Object* owner) {
  for (Event<const Finger&>* event : {&onTap, &onDown, &onUpdate, &onUp}) event->RemoveAllOf(owner);
  ReleaseTaps(owner);
}

void Touches::Advance() {
  // A slow frame must not turn a tap into a hold.
  constexpr float kLongestStep = Finger::kTapSeconds / 2;
  // Lifted fingers stay through the frame in which they went up, so that listeners can still see
  // them. Removing them here also frees their ids for a touch that waits in the queue.
  std::erase_if(fingers, [](const Finger& finger) { return finger.wentUp; });
  for (Finger& finger : fingers) {
    finger.previousPosition = finger.position;
    finger.wentDown = false;
    // Each frame adds at most 0.1 seconds, so it takes more than two frames to become held,
    // however slow they are.
    finger.age += std::min(Time::Delta(), kLongestStep);
  }

  for (const WindowEvent& event : Screen::Current().Events()) Collect(event);
  if (contacts.empty()) PlayWheel();
  while (!contacts.empty() && Apply(contacts.front())) contacts.pop_front();

  for (Finger& finger : fingers) Measure(finger);
  // This needs the `startedOverInterface` that `Measure` has just set. Once lost, `alone` does not
  // come back. The wheel's two fingers are company for each other, so they never tap.
  const bool company = std::ranges::count(fingers, false, &Finger::startedOverInterface) > 1;
  for (Finger& finger : fingers) finger.alone = finger.alone && (!company || finger.startedOverInterface);
  for (const Finger& finger : fingers) Announce(finger);
}

void Touches::Collect(const WindowEvent& event) {
  switch (event.kind) {
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
      return contacts.push_back({event.kind, event.finger, event.position});
    case Kind::MouseDown:
      return contacts.push_back({Kind::FingerDown, kMouseFinger, event.position});
    case Kind::MouseMove:
      return contacts.push_back({Kind::FingerMove, kMouseFinger, event.position});
    case Kind::MouseUp:
      return contacts.push_back({Kind::FingerUp, kMouseFinger, event.position});
    case Kind::Wheel:
      wheelNotches += event.wheel;
      wheelPosition = event.position;
      return;
    case Kind::FocusLost:
      contacts.clear();
      // Every finger ends in this frame: `onUp` is still raised, but `cancelled` rules out a tap.
      for (Finger& finger : fingers) finger.wentUp = finger.cancelled = true;
      return;
    default:
      return;
  }
}

// Takes a frame to put the two fingers down, one or more to spread them, and one without notches
// to lift them. They start 40 units apart, so one notch takes them to 44.8 and `PinchRatio` gives
// 1 / 1.12, about 0.89.
void Touches::PlayWheel() {
  constexpr float kSpreadPerNotch = 1.12f;
  if (fingers.empty()) {
    if (wheelNotches == 0 || (surface && surface->Covers(wheelPosition))) {
      wheelNotches = 0;
      return;
    }
    const Vec2 half(20 * ScreenUnit(), 0);
    // The notches are kept: they move the fingers in the next frame, since a finger stays put in
    // its first.
    contacts = {{Kind::FingerDown, kFirstWheelFinger, wheelPosition - half},
                {Kind::FingerDown, kSecondWheelFinger, wheelPosition + half}};
    return;
  }

  const float notches = std::exchange(wheelNotches, 0);
  // Wheel fingers only start on an empty list, so they hold its first two places. Notches turned
  // while other fingers are down are dropped.
  if (fingers.size() < 2 || !IsOfWheel(fingers[0]) || !IsOfWheel(fingers[1])) return;
  const Vec2 middle = (fingers[0].position + fingers[1].position) / 2.0f;
  for (const Finger& finger : std::span(fingers).first(2)) {
    const Vec2 spread = middle + (finger.position - middle) * std::pow(kSpreadPerNotch, notches);
    contacts.push_back({notches == 0 ? Kind::FingerUp : Kind::FingerMove, finger.id, spread});
  }
}

// A contact that has to wait holds up all behind it, which keeps the order of events. A press and
// release within one frame thus become a down now and an up in the next.
bool Touches::Apply(const Contact& contact) {
  const auto finger = std::ranges::find(fingers, contact.id, &Finger::id);
  if (finger == fingers.end()) {
    // A mouse that moves with no button down has no finger, so its moves end here, as do contacts
    // of cancelled fingers.
    if (contact.kind != Kind::FingerDown) return true;
    fingers.push_back({contact.id, contact.position, contact.position, contact.position});
    fingers.back().wentDown = true;
    return true;
  }
  // In its first frame a finger stays where it went down, so that this is where it is seen to press.
  if (finger->wentDown || finger->wentUp) return false;
  finger->position = contact.position;
  finger->wentUp = contact.kind == Kind::FingerUp;
  return true;
}

void Touches::Measure(Finger& finger) {
  constexpr float kTremble = 5;  ///< screen units
  finger.overInterface = !IsOfWheel(finger) && surface && surface->Covers(finger.position);
  if (finger.wentDown) finger.startedOverInterface = finger.overInterface;
  // Once set, this stays set, even if the finger returns to where it started.
  finger.hasMoved = finger.hasMoved || Distance(finger.position, finger.startPosition) > kTremble * ScreenUnit();
  finger.scaledDelta = finger.hasMoved ? finger.Delta() / ScreenUnit() : Vec2();
}

void Touches::Announce(const Finger& finger) {
  const auto raise = [&](const Event<const Finger&>& event) {
    Guarded("a touch listener", nullptr, [&] { event.Raise(finger); });
  };
  if (finger.wentUp && !finger.cancelled && !finger.IsHeld() && !finger.hasMoved && finger.alone) {
    std::erase_if(tapHolders, [](const Listener<const Finger&>& holder) { return !holder; });
    if (tapHolders.empty()) {
      raise(onTap);
    } else {
      // A copy, because the holder may call `ReleaseTaps` while it runs and so erase the entry in
      // the list.
      const Listener<const Finger&> holder = tapHolders.back();
      Guarded("a touch listener", nullptr, [&] { holder(finger); });
    }
  }
  if (finger.wentDown) raise(onDown);
  raise(onUpdate);
  if (finger.wentUp) raise(onUp);
  if (surface && !IsOfWheel(finger)) surface->Follow(finger);
}

}  // namespace varnokast
