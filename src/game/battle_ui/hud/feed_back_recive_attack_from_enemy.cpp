#include "game/battle_ui/hud/feed_back_recive_attack_from_enemy.h"

#include "platform/ui/ui_image.h"

namespace varnokast {

void FeedBackReciveAttackFromEnemy::ExecuteAnimationDamageHigh() {
  if (couAnimateBorderDamageHigh.Running()) return;
  couAnimateBorderDamageLow.Stop();
  couAnimateBorderDamageHigh = StartSequence(CouAnimateBorderDamage(colorDamageHigh));
}

void FeedBackReciveAttackFromEnemy::ExecuteAnimationDamageLow() {
  if (couAnimateBorderDamageLow.Running()) return;
  couAnimateBorderDamageLow = StartSequence(CouAnimateBorderDamage(colorDamageLow));
}

Sequence FeedBackReciveAttackFromEnemy::CouAnimateBorderDamage(Color color) {
  constexpr float kRiseSeconds = 0.25f;
  constexpr float kFallSeconds = 0.15f;
  // It keeps its own time: the other kind of flash may take the image's tween over, and must not cut this one short.
  imageBorderDamage->TweenColor(color, kRiseSeconds);
  co_await Seconds(kRiseSeconds);
  imageBorderDamage->TweenColor(kClear, kFallSeconds);
  co_await Seconds(kFallSeconds);
}

}  // namespace varnokast
