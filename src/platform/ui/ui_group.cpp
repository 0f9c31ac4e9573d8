/*
 * Tweens a group's alpha from its value at the call, and writes nothing once the group is gone.
 */
#include "platform/ui/ui_group.h"

namespace varnokast {

Tween UiGroup::FadeTo(float target, float seconds) {
  return Animate(GetObject(), TweenedProperty::Alpha, seconds,
                 [self = Ref(this), from = alpha, target](float progress) {
                   if (self) self->alpha = Lerp(from, target, progress);
                 });
}

}  // namespace varnokast
