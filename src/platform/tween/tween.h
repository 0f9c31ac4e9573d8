#pragma once

// Short animations that run by themselves, also on inactive objects, and end with their object. A tween takes over from
// any other that animates the same property of the same object, so repeated punches and shakes never drift.

#include "platform/scene/coroutine.h"

namespace varnokast {

class SceneObject;

/// Refers to a started tween, and is harmless once that has ended. Awaiting it waits until it ends or is killed.
class Tween {
 public:
  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state(std::move(state)) {}

  bool Running() const;
  /// Leaves the property where it is, except that a punch or a shake returns to rest.
  void Kill() const;

  Wait operator co_await() const;

 private:
  std::weak_ptr<State> state;
};

enum class TweenedProperty { Scale, Position, Color, Alpha, Other };

/// Calls `apply` once a frame with a progress that eases out from 0 to exactly 1. Tweens of `Other` run side by side.
Tween Animate(SceneObject& object, TweenedProperty property, float seconds, std::function<void(float)> apply);

Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds);

/// Swells by `amount` and swings back to rest. `vibrato` is swings a second, and `elasticity`, from 0 to 1, how far it
/// swings past its rest.
Tween PunchScale(SceneObject& object, Vec3 amount, float seconds, int vibrato, float elasticity = 1);
inline Tween PunchScale(SceneObject& object, float amount, float seconds, int vibrato, float elasticity = 1) {
  return PunchScale(object, Vec3(amount), seconds, vibrato, elasticity);
}

/// Jolts to and fro by up to `strength`, dying away. `vibrato` is jolts a second, and `randomness` the degrees by which
/// each may stray from straight back.
Tween ShakePosition(SceneObject& object, float seconds, float strength, int vibrato, float randomness = 90);

}  // namespace varnokast
