/*
 * Breaks styled text into lines and gives each glyph its pen position. PlaceLine adds glyphs until
 * a line feed, the end or an overflow, then CloseLine measures what was kept and stacks the line
 * under the earlier ones. Characters other than line feeds get one glyph each, so counts of
 * characters and glyphs match within a line. The layout is built in place and moved out by Break,
 * so a breaker serves once.
 */
#include "platform/ui/text/text_layout.h"

#include <algorithm>

namespace varnokast {
namespace {

// Every typeface gets the same line box, with its capitals centred in it.
constexpr float kLineHeight = 1.25f;  ///< em
constexpr float kBaseline = 0.98f;  ///< em

/// A text that is given exactly its own width must not wrap on a rounding error.
constexpr float kWidthTolerance = 0.05f;

class LineBreaker {
 public:
  LineBreaker(FontLibrary& fonts, const StyledText& text, Font font, float size)
      : fonts(fonts), characters(text.characters), font(font), size(size) {}

  TextLayout Break(float width) && {
    for (size_t next = 0; next < characters.size();) next = PlaceLine(next, width + kWidthTolerance);
    // PlaceLine makes no line for empty text or after a final line feed, so it is added here:
    // "a\n" has two lines.
    if (characters.empty() || characters.back().code == '\n') CloseLine(layout.glyphs.size());
    return std::move(layout);
  }

 private:
  /// Returns the character that starts the following line.
  size_t PlaceLine(size_t first, float width) {
    const size_t firstGlyph = layout.glyphs.size();
    size_t wordStart = first;
    size_t next = first;
    for (; next < characters.size() && characters[next].code != '\n'; ++next) {
      const PlacedGlyph placed = Place(next, next == first ? nullptr : &layout.glyphs.back());
      if (characters[next].code == ' ') {
        // Spaces are not tested for overflow, so they may hang past the width. Requiring `next >
        // first` puts at least one character on a line, which keeps Break advancing even at width
        // 0.
        wordStart = next + 1;
      } else if (next > first && placed.x + placed.glyph.advance * placed.size > width) {
        // In "ab cd", when "d" overflows, `wordStart` is 3: the glyph of "c" is dropped, three
        // glyphs stay, and the next line starts again at "c". Without a space on the line, the
        // break falls at the overflowing character.
        const size_t end = wordStart > first ? wordStart : next;
        layout.glyphs.resize(firstGlyph + end - first);
        CloseLine(firstGlyph);
        return end;
      }
      layout.glyphs.push_back(placed);
    }
    CloseLine(firstGlyph);
    // This steps over the line feed. At the end of the text it gives one more than the size, which
    // also ends the loop in Break.
    return next + 1;
  }

  PlacedGlyph Place(size_t index, const PlacedGlyph* previous) {
    const StyledCharacter& character = characters[index];
    PlacedGlyph placed{.glyph = fonts.Find(character.bold && font == Font::Body ? Font::Strong : font, character.code),
                       .size = size * character.scale,
                       .character = static_cast<int>(index),
                       .line = static_cast<int>(layout.lines.size())};
    if (previous) {
      // Both the advance and the kerning scale with the previous glyph's size, even where the size
      // changes between the two.
      placed.x =
          previous->x + (previous->glyph.advance + fonts.Kerning(previous->glyph, placed.glyph)) * previous->size;
    }
    return placed;
  }

  void CloseLine(size_t firstGlyph) {
    // A line without glyphs takes the base size, so blank lines keep their height. At size 20 a
    // line is 25 high with its baseline 19.6 down.
    float largest = firstGlyph == layout.glyphs.size() ? size : 0;
    float width = 0;
    for (size_t index = firstGlyph; index < layout.glyphs.size(); ++index) {
      const PlacedGlyph& placed = layout.glyphs[index];
      largest = std::max(largest, placed.size);
      if (characters[placed.character].code != ' ') width = placed.x + placed.glyph.advance * placed.size;
    }
    const float top = layout.size.y;
    layout.lines.push_back({width, top, top + largest * kBaseline, largest * kLineHeight});
    layout.size = {std::max(layout.size.x, width), top + largest * kLineHeight};
  }

  FontLibrary& fonts;
  const std::vector<StyledCharacter>& characters;
  Font font;
  float size;
  TextLayout layout;
};

}  // namespace

TextLayout LayOutText(FontLibrary& fonts, const StyledText& text, Font font, float size, float width) {
  return LineBreaker(fonts, text, font, size).Break(width);
}

}  // namespace varnokast
