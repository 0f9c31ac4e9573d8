#pragma once

#include "platform/scene/component.h"
#include "platform/ui/ui_color.h"

namespace varnokast {

class UiImage;

/// Flashes the border of the screen when something of the local player is hurt. A flash is ignored while one of its
/// kind runs, and a heavy one takes over from a light one.
class FeedBackReciveAttackFromEnemy : public Component {
 public:
  static inline Published<FeedBackReciveAttackFromEnemy> Instance;

  void ExecuteAnimationDamageHigh();
  void ExecuteAnimationDamageLow();

 private:
  void OnCreate() override { Instance = this; }
  Sequence CouAnimateBorderDamage(Color color);

  Ref<UiImage> imageBorderDamage;
  UiColor colorDamageHigh;
  UiColor colorDamageLow;
  SequenceHandle couAnimateBorderDamageHigh;
  SequenceHandle couAnimateBorderDamageLow;

  AUTHORED(FeedBackReciveAttackFromEnemy, Component, (imageBorderDamage, colorDamageHigh, colorDamageLow))
};

}  // namespace varnokast
