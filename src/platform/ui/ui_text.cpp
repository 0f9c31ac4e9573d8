/*
 * Shapes, fits and paints a text. `Shaped` parses the text and lays it out at its natural size,
 * `FittedTo` shrinks or cuts that to a room, and painting, link lookup and `Fits` all start from
 * the fitted layout. The results are kept in the mutable `shape`, so these const methods change it
 * and the references they return hold only until the text is next shaped or fitted.
 */
#include "platform/ui/ui_text.h"

#include "platform/ui/draw/painter.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {
namespace {

constexpr float kSlack = 0.5f;  ///< points by which a text may overrun its room

bool FitsIn(const TextLayout& layout, Vec2 room) {
  return layout.size.x <= room.x + kSlack && layout.size.y <= room.y + kSlack;
}

// Start puts none of the spare room before the text, End all of it, and Center half; `Stretch` is
// treated as Center.
float ShareBefore(UiAlign align) { return align == UiAlign::Start ? 0 : align == UiAlign::End ? 1 : 0.5f; }

FontLibrary& Fonts() { return Runtime::Current().Get<FontLibrary>(); }

}  // namespace

void UiText::SetText(std::string markup) {
  // `Text` prefers a localized entry over the literal, so an old entry must be cleared or it would
  // hide the new markup. The other setters call this one first and then set their own field,
  // because it resets both `text` and `plain`.
  text = {};
  literal = std::move(markup);
  plain = false;
}

void UiText::SetText(LocalizedText entry) {
  SetText(std::string());
  text = std::move(entry);
}

void UiText::SetPlainText(std::string characters) {
  SetText(std::move(characters));
  plain = true;
}

UiText::Shape& UiText::Shaped() const {
  const TextStyle& look = style.Get();
  const float points = size.value_or(look.size);
  // These four values are all that parsing and natural layout depend on here. Assigning a whole
  // new `Shape` also puts `wrapped` and `room` back to -1, which makes the layouts derived from
  // the old text be worked out again.
  if (shape.source != Text() || shape.plain != plain || shape.font != look.font || shape.size != points) {
    shape = {Text(), plain, look.font, points, plain ? Unstyled(Text()) : ParseMarkup(Text())};
    shape.natural = LayOutText(Fonts(), shape.styled, shape.font, shape.size, kInfinity);
  }
  return shape;
}

float UiText::NaturalHeight(float width) const {
  Shape& shaped = Shaped();
  if (!wraps || shaped.natural.size.x <= width + kSlack) return shaped.natural.size.y;
  // Remembers just one width, so asking in turn about two widths lays the text out each time.
  if (shaped.wrapped.x != width)
    shaped.wrapped = {width, LayOutText(Fonts(), shaped.styled, shaped.font, shaped.size, width + kSlack).size.y};
  return shaped.wrapped.y;
}

const TextLayout& UiText::FittedTo(Vec2 room) const {
  Shape& shaped = Shaped();
  // Rooms less than 0.125 points apart share a layout, so tiny changes in the room don't cause a
  // new fit.
  if (Distance(shaped.room, room) < kSlack / 4) return shaped.fitted;
  shaped.room = room;
  const auto layOut = [&](const StyledText& styled, float points) {
    shaped.fitted = LayOutText(Fonts(), styled, shaped.font, points, wraps ? room.x + kSlack : kInfinity);
    return FitsIn(shaped.fitted, room);
  };

  float points = shaped.size;
  // Goes down a point at a time and ends exactly on the smallest size: 15.5, 14.5, 14. A text that
  // starts at 14 or below is tried once at its own size and never enlarged.
  while (!(shaped.fits = layOut(shaped.styled, points)) && points > kSmallestSize)
    points = std::max(points - 1, kSmallestSize);
  if (wraps) return shaped.fitted;
  // Each pass drops the last character and turns the new last one into the ellipsis, in that
  // character's style: `Hello` becomes `Hel…`, then `He…`. It stops at one character even if that
  // is still too wide. `fits` is left false, since not all of the text is shown.
  for (StyledText cut = shaped.styled; shaped.fitted.size.x > room.x + kSlack && cut.characters.size() > 1;) {
    cut.characters.pop_back();
    cut.characters.back().code = U'…';
    layOut(cut, points);
  }
  return shaped.fitted;
}

bool UiText::Fits(Vec2 room) const {
  // Called for its effect on `shape.fits`, which otherwise belongs to the last room asked about.
  FittedTo(room);
  return shape.fits;
}

Vec2 UiText::PenOf(const TextLayout& layout, int line, float x, const Rect& rect) const {
  const TextLine& row = layout.lines[line];
  // Y points up, so the text's top is found from the rect's top and the baseline is measured down
  // from there.
  return {rect.min.x + (rect.Size().x - row.width) * ShareBefore(align) + x,
          rect.max.y - (rect.Size().y - layout.size.y) * ShareBefore(verticalAlign) - row.baseline};
}

std::optional<std::string> UiText::LinkAt(Vec2 pixel) const {
  const UiRect& element = *GetComponent<UiRect>();
  const Rect rect = element.LocalRect();
  const std::optional<Vec2> point = element.Mapping().ToLocal(pixel);
  const TextLayout& layout = FittedTo(rect.Size());
  for (const PlacedGlyph& placed : layout.glyphs) {
    const int link = shape.styled.characters[placed.character].link;
    const Vec2 pen = PenOf(layout, placed.line, placed.x, rect);
    // The box reaches 0.4 of the size below the baseline and one size above it, so gaps and low
    // letters can be touched too.
    const Rect box{pen - Vec2(0, placed.size * 0.4f), pen + Vec2(placed.glyph.advance, 1) * placed.size};
    if (link >= 0 && point && box.Contains(*point)) return shape.styled.links[link];
  }
  return std::nullopt;
}

void UiText::Paint(Painter& painter, const Rect& rect) const {
  if (const std::optional<UiColor>& shadow = style.Get().shadow) PaintGlyphs(painter, rect, *shadow);
  PaintGlyphs(painter, rect, std::nullopt);
  if (!caret) return;

  const TextLayout& layout = FittedTo(rect.Size());
  float x = 0;
  for (const PlacedGlyph& placed : layout.glyphs) {
    // The last glyph before the caret wins, so the caret stands at that glyph's right edge, or at
    // the line's start when there is none.
    if (placed.character < *caret) x = placed.x + placed.glyph.advance * placed.size;
  }
  const Vec2 pen = layout.lines.empty()
                       ? Vec2(Lerp(rect.min.x, rect.max.x, ShareBefore(align)), rect.Center().y - shape.size * 0.35f)
                       : PenOf(layout, 0, x, rect);
  painter.DrawBar({pen - Vec2(0, shape.size * 0.2f), pen + Vec2(2, shape.size * 0.9f)}, style.Get().color);
}

void UiText::PaintGlyphs(Painter& painter, const Rect& rect, std::optional<Color> shadow) const {
  const TextLayout& layout = FittedTo(rect.Size());
  const Color usual = style.Get().color;
  for (const PlacedGlyph& placed : layout.glyphs) {
    // Stopping here relies on the glyphs being in character order. The layout was made from the
    // full text, so revealing more characters doesn't move those already shown.
    if (placed.character >= visibleCharacters) break;
    const StyledCharacter& character = shape.styled.characters[placed.character];
    const Color ink = shadow.value_or(character.color.value_or(usual));
    const Vec2 pen = PenOf(layout, placed.line, placed.x, rect) - Vec2(0, shadow ? placed.size * 0.07f : 0);
    painter.DrawGlyph(placed.glyph, placed.size, pen, ink);
    if (character.underline)
      painter.DrawBar({pen - Vec2(0, placed.size * 0.17f), pen + Vec2(placed.glyph.advance, -0.1f) * placed.size}, ink);
  }
}

}  // namespace varnokast
