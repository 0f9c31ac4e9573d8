#pragma once

#include "platform/localization/localized_text.h"
#include "platform/ui/layout/measures.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_graphic.h"

namespace varnokast {

/// A text in one of the theme's styles. When it lacks room it shrinks, down to `kSmallestSize`, and after that a single
/// line ends in an ellipsis.
class UiText : public UiGraphic {
 public:
  static constexpr float kSmallestSize = 14;  ///< points
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  TextStyleName style;
  std::optional<float> size;  ///< points, in place of the style's
  UiAlign align = UiAlign::Center;
  UiAlign verticalAlign = UiAlign::Center;
  bool wraps = false;
  /// Counts characters, not markup. The hidden ones keep their room.
  int visibleCharacters = kAllCharacters;
  /// The character before which a caret is drawn.
  std::optional<int> caret;

  /// As it was given, markup included.
  const std::string& Text() const { return text.IsEmpty() ? literal : text.Get(); }
  /// Takes the markup of `ParseMarkup`.
  void SetText(std::string markup);
  /// Follows the language from now on.
  void SetText(LocalizedText entry);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }
  /// Letter for letter: for whatever a player typed.
  void SetPlainText(std::string characters);

  /// The id of the link at that pixel.
  std::optional<std::string> LinkAt(Vec2 pixel) const;
  /// Whether all of it can be shown in that much room.
  bool Fits(Vec2 room) const;

  void Paint(Painter& painter, const Rect& rect) const override;
  float NaturalWidth() const override { return Shaped().natural.size.x; }
  float NaturalHeight(float width) const override;

 private:
  struct Shape {
    std::string source;
    bool plain = false;
    Font font = Font::Body;
    float size = 0;
    StyledText styled;
    TextLayout natural;
    Vec2 wrapped{-1};  ///< the last width that was asked about, and the height at it
    Vec2 room{-1};
    TextLayout fitted;  ///< to `room`
    bool fits = true;
  };

  Shape& Shaped() const;
  const TextLayout& FittedTo(Vec2 room) const;
  Vec2 PenOf(const TextLayout& layout, int line, float x, const Rect& rect) const;
  void PaintGlyphs(Painter& painter, const Rect& rect, std::optional<Color> shadow) const;

  LocalizedText text;
  std::string literal;
  bool plain = false;
  mutable Shape shape;

  AUTHORED(UiText, UiGraphic, (style, size, align, verticalAlign, wraps, text, literal, plain))
};

}  // namespace varnokast
