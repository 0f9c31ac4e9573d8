#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/ui_graphic.h"

namespace varnokast {

struct PaintedSurface;

/// The way in which a partly filled image grows: rightwards, upwards, or clockwise from the top.
enum class UiFill { Horizontal, Vertical, Radial };
DESCRIBE_ENUM(UiFill, Horizontal, Vertical, Radial)

class UiImage : public UiGraphic {
 public:
  Sprite sprite;
  UiFill fill = UiFill::Horizontal;
  float fillAmount = 1;
  /// Lets a picture lose its proportions to cover the element.
  bool stretches = false;
  /// Of a model's portrait; the renderer's own choice without one.
  std::optional<UiColor> teamColor;

  UiImage();
  ~UiImage() override;

  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  void PaintSprite(Painter& painter, const Rect& rect) const;

  /// Its surface as it was last painted.
  mutable std::unique_ptr<PaintedSurface> painted;

  AUTHORED(UiImage, UiGraphic, (sprite, fill, fillAmount, stretches, teamColor))
};

}  // namespace varnokast
