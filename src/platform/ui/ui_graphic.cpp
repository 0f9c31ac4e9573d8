/*
 * Tweens a graphic's colour from what it was at the call; once the graphic is gone, the `Ref` is
 * empty and steps do nothing.
 */
#include "platform/ui/ui_graphic.h"

namespace varnokast {

Tween UiGraphic::TweenColor(Color target, float seconds) {
  return Animate(GetObject(), TweenedProperty::Color, seconds,
                 [self = Ref(this), from = Color(color), target](float progress) {
                   if (self) self->color = Lerp(from, target, progress);
                 });
}

}  // namespace varnokast
