/*
 * Draws a sprite whole, or cut down to its filled part. `Paint` turns the fill into half-plane
 * cuts, sets them on the painter and lets `PaintSprite` choose the drawing call for the kind of
 * sprite. The cuts must be set before each draw, since a radial fill past half draws the sprite
 * twice.
 */
#include "platform/ui/ui_image.h"

#include "platform/model/model.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/ui/draw/painter.h"
#include "platform/ui/theme.h"

namespace varnokast {

UiImage::UiImage() = default;

// Defined here because `unique_ptr` needs the complete `PaintedSurface` to delete it, and the
// header only declares it.
UiImage::~UiImage() = default;

void UiImage::Paint(Painter& painter, const Rect& rect) const {
  if (!sprite || fillAmount <= 0) return;
  if (fillAmount >= 1) return PaintSprite(painter, rect);

  const auto paintWithin = [&](std::vector<Cut> cuts) {
    painter.SetCuts(std::move(cuts));
    PaintSprite(painter, rect);
  };
  const Vec2 edge = Lerp(rect.min, rect.max, fillAmount);
  // A cut {a, b, c} keeps the points where ax + by + c is at least 0. Over x from 0 to 200 with a
  // quarter filled, edge.x is 50 and -x + 50 keeps x up to 50.
  if (fill == UiFill::Horizontal) return paintWithin({{-1, 0, edge.x}});
  if (fill == UiFill::Vertical) return paintWithin({{0, -1, edge.y}});

  // A sector is convex only up to half a turn, so the two halves are drawn apart.
  const auto facing = [&](Vec2 normal) { return Cut(normal, -Dot(normal, rect.Center())); };
  const float angle = fillAmount * 2 * kPi;
  // Keeps the half turn that ends at the hand, which points along (sin, cos) of the angle,
  // clockwise from the top. At 0.75 the right half is drawn whole, then the left half cut to the
  // part from 180 to 270 degrees.
  const Cut beforeHand = facing({-std::cos(angle), std::sin(angle)});
  if (fillAmount > 0.5f) paintWithin({facing({1, 0})});
  paintWithin({facing({fillAmount > 0.5f ? -1 : 1, 0}), beforeHand});
}

void UiImage::PaintSprite(Painter& painter, const Rect& rect) const {
  switch (sprite.kind) {
    case Sprite::Kind::Surface:
      if (!painted) painted = std::make_unique<PaintedSurface>();
      return painter.DrawSurface(Theme::Current().surfaces.at(sprite.name), rect, *painted);
    case Sprite::Kind::Icon: {
      // The icon font's square reaches this far below its baseline.
      constexpr float kDescent = 0.125f;
      const Rect square = FitInside(rect, Vec2(1));
      // The baseline is raised by an eighth of the side, so an icon 32 points wide has its pen 4
      // points above the square's bottom.
      const float side = square.Size().x;
      return painter.DrawGlyph(Runtime::Current().Get<FontLibrary>().FindIcon(sprite.name), side,
                               square.min + Vec2(0, side * kDescent), kWhite);
    }
    case Sprite::Kind::Picture:
      return painter.DrawPicture(sprite.name, rect, !stretches);
    case Sprite::Kind::Model: {
      const Vec4 usual = Material::Named("lit").properties.at("_TeamColor");
      const Graphics::Icon icon =
          Graphics::Find()->IconOf(*sprite.model, teamColor.value_or(Color{usual.r, usual.g, usual.b}));
      return painter.DrawTexture(*icon.texture, icon.uv, FitInside(rect, Vec2(1)));
    }
    case Sprite::Kind::Texture:
      return painter.DrawTexture(*sprite.texture, {Vec2(0), Vec2(1)}, rect);
    case Sprite::Kind::None:
      return;
  }
}

}  // namespace varnokast
