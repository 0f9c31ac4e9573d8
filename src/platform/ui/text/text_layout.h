#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/ui/text/font_library.h"
#include "platform/ui/text/markup.h"

namespace varnokast {

struct PlacedGlyph {
  Glyph glyph;
  float size = 0;  ///< points to the em
  float x = 0;  ///< the pen, from the start of its line
  int character = 0;  ///< index into the styled text
  int line = 0;
};

struct TextLine {
  float width = 0;  ///< without trailing spaces
  float top = 0;  ///< down from the top of the text, as is the baseline
  float baseline = 0;
  float height = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  Vec2 size;
};

/// Breaks lines at line feeds and between words; a word wider than `width` is broken where it overflows.
TextLayout LayOutText(FontLibrary& fonts, const StyledText& text, Font font, float size, float width);

}  // namespace varnokast
