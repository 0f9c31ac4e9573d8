/*
 * Finds, measures and draws glyphs through FreeType. FaceOf opens a font file at its first use,
 * and the lookups keep their results in that face. A Glyph carries the font it was really found
 * in, so Kerning and Rasterise go to the right face even after a fallback. Advances and kerning
 * are taken in font units and divided by the em, so they hold for text of any size.
 */
#include "platform/ui/text/font_library.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "platform/ui/text/utf8.h"

namespace varnokast {
namespace {

constexpr std::array kFontFiles = {VARNOKAST_FONT_BODY, VARNOKAST_FONT_STRONG, VARNOKAST_FONT_TITLE,
                                   VARNOKAST_FONT_ICONS};
constexpr float kFreeTypeUnitsPerPixel = 64;

}  // namespace

struct FontLibrary::Face {
  // An advance of 1024 units in a font with 2048 to the em becomes 0.5.
  Glyph GlyphAt(Font font, uint32_t index) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(handle, index, FT_LOAD_NO_SCALE, &advance);
    return {font, index, static_cast<float>(advance) / handle->units_per_EM};
  }

  FT_Face handle = nullptr;
  std::unordered_map<char32_t, Glyph> byCode;
  std::unordered_map<std::string, Glyph> byName;
};

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
}

// Closing the library also closes the faces opened from it, so Face releases nothing itself.
FontLibrary::~FontLibrary() { FT_Done_FreeType(library); }

FontLibrary::Face& FontLibrary::FaceOf(Font font) {
  std::unique_ptr<Face>& face = faces[static_cast<size_t>(font)];
  // If opening fails, the slot stays empty and the next call tries again.
  if (!face) {
    const std::string file = kFontFiles[static_cast<size_t>(font)];
    FT_Face handle = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &handle) != 0) throw std::runtime_error("Cannot read the font " + file);
    face = std::make_unique<Face>(Face{.handle = handle});
  }
  return *face;
}

// The recursion ends: another font turns to the body font, the body font turns to the replacement
// mark, and a mark that is missing there keeps index 0. The outcome is stored under the font first
// asked, so a fallback is worked out once for each font and code.
Glyph FontLibrary::Find(Font font, char32_t code) {
  Face& face = FaceOf(font);
  if (const auto known = face.byCode.find(code); known != face.byCode.end()) return known->second;

  uint32_t index = FT_Get_Char_Index(face.handle, code);
  // A font whose figures are old-style by default draws a one that reads as an I ("I vs I"): its lining figures, where
  // it has them, are taken instead.
  constexpr std::array<const char*, 10> kLiningFigures = {"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                                          "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};
  if (code >= U'0' && code <= U'9' && FT_HAS_GLYPH_NAMES(face.handle)) {
    if (const uint32_t lining = FT_Get_Name_Index(face.handle, kLiningFigures[code - U'0'])) index = lining;
  }
  Glyph glyph = face.GlyphAt(font, index);
  if (index == 0 && font != Font::Body) {
    glyph = Find(Font::Body, code);
  } else if (index == 0 && code != kReplacementCharacter) {
    glyph = Find(Font::Body, kReplacementCharacter);
  }
  return face.byCode[code] = glyph;
}

Glyph FontLibrary::FindIcon(const std::string& name) {
  Face& face = FaceOf(Font::Icons);
  // Missing names are stored too, with index 0, and are not searched for again.
  const auto [entry, isNew] = face.byName.try_emplace(name);
  if (isNew) entry->second = face.GlyphAt(Font::Icons, FT_Get_Name_Index(face.handle, name.c_str()));
  return entry->second;
}

float FontLibrary::Kerning(const Glyph& left, const Glyph& right) {
  // Glyph indices have meaning only within one font, so a pair from two fonts cannot be looked up.
  if (left.font != right.font) return 0;
  FT_Face handle = FaceOf(left.font).handle;
  FT_Vector kerning{};
  FT_Get_Kerning(handle, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / handle->units_per_EM;
}

GlyphBitmap FontLibrary::Rasterise(const Glyph& glyph, float pixelSize, float shift) {
  FT_Face handle = FaceOf(glyph.font).handle;
  // The size is in 64ths of a pixel, so 13.3 becomes 851. A width of 0 copies the height, and a
  // resolution of 0 means 72 dpi, where a point is a pixel.
  FT_Set_Char_Size(handle, 0, std::lround(pixelSize * kFreeTypeUnitsPerPixel), 0, 0);
  // Light hinting snaps only vertically, which leaves the sideways shift below intact. Embedded
  // bitmaps are refused because the shift needs an outline.
  const int hinting = glyph.font == Font::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  if (FT_Load_Glyph(handle, glyph.index, FT_LOAD_NO_BITMAP | hinting) != 0) return {};

  FT_GlyphSlot slot = handle->glyph;
  FT_Outline_Translate(&slot->outline, std::lround(shift * kFreeTypeUnitsPerPixel), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

  GlyphBitmap bitmap{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), slot->bitmap_left,
                     slot->bitmap_top};
  for (ptrdiff_t row = 0; row < bitmap.height; ++row) {
    // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one by
    // one into a packed array. The next glyph loaded into this face overwrites the slot.
    std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, bitmap.width, std::back_inserter(bitmap.coverage));
  }
  return bitmap;
}

}  // namespace varnokast
