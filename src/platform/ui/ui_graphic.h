#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_color.h"

namespace varnokast {

class Painter;

/// What an element shows, behind its children. Disabling it hides it.
class UiGraphic : public Component {
 public:
  /// Multiplies its own colours, so white leaves it as the theme has it.
  UiColor color;

  Tween TweenColor(Color target, float seconds);

  virtual void Paint(Painter& painter, const Rect& rect) const = 0;
  /// The size that an element takes to fit it.
  virtual float NaturalWidth() const { return 0; }
  virtual float NaturalHeight(float /*width*/) const { return 0; }

  AUTHORED(UiGraphic, Component, (color))
};

}  // namespace varnokast
