#pragma once

#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Makes a counter or an icon jump as a coin leaves or reaches it.
void PunchForCoin(SceneObject& object);

/// A coin that flies to the balance icon. It credits its share when it is destroyed, whether it arrived or not.
class CurrencyAnimationAdd : public Component {
 public:
  float animationTime = 1;  ///< seconds
  Curve acMovement;

  /// It bursts out by `explosionDistance` points from where it is before it heads for the icon.
  void Setup(int quantity, float explosionDistance);

 private:
  void OnDestroy() override;
  Sequence CouAnimateMovement(Ref<SceneObject> target, float explosionDistance);

  int quantityCurrencyAdd = 0;

  AUTHORED(CurrencyAnimationAdd, Component, (animationTime, acMovement))
};

}  // namespace varnokast
