#pragma once

#include "game/core/pooling/object_pooleable.h"
#include "platform/base/curve.h"

namespace varnokast {

/// A load that a villager throws into a storage. It returns to its pool when it lands.
class BackpackDeliverAnimation : public PooleableObject {
 public:
  Curve acAnimationDeliver;  ///< its height over the flight
  float animationTime = 0.5f;  ///< seconds

  /// A storage that is given jumps as the load lands.
  void ExecuteAnimation(Vec3 destination, Ref<SceneObject> storage) {
    StartSequence(CouFly(destination, std::move(storage)));
  }
  /// Stays where it appeared for as long as a flight would take.
  void Linger() { StartSequence(CouLinger()); }

 private:
  Sequence CouFly(Vec3 destination, Ref<SceneObject> storage);
  Sequence CouLinger();

  AUTHORED(BackpackDeliverAnimation, PooleableObject, (acAnimationDeliver, animationTime))
};

}  // namespace varnokast
