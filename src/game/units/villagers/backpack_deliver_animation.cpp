/*
 * Flies a load in an arc to its destination, or lets it rest, then gives it back to the pool.
 */
#include "game/units/villagers/backpack_deliver_animation.h"

#include "platform/tween/tween.h"

namespace varnokast {

Sequence BackpackDeliverAnimation::CouFly(Vec3 destination, Ref<SceneObject> storage) {
  const Vec3 start = Position();
  for (float elapsed = 0; elapsed < animationTime; co_await NextFrame()) {
    const float progress = (elapsed += Time::Delta()) / animationTime;
    GetObject().SetPosition(Lerp(start, destination, progress) + kUp * acAnimationDeliver.Evaluate(progress));
  }
  // The storage may have gone during the flight.
  if (storage) PunchScale(*storage, 0.025f, 0.15f, 3);
  DestroyPooleableObject();
}

Sequence BackpackDeliverAnimation::CouLinger() {
  co_await Seconds(animationTime);
  // A flight also waits one frame after its last step.
  co_await NextFrame();
  DestroyPooleableObject();
}

}  // namespace varnokast
