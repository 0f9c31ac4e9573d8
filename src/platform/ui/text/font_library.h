#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/describe.h"

struct FT_LibraryRec_;

namespace varnokast {

enum class Font : uint8_t { Body, Strong, Title, Icons };
DESCRIBE_ENUM(Font, Body, Strong, Title)

struct Glyph {
  Font font = Font::Body;
  uint32_t index = 0;
  float advance = 0;  ///< em
};

/// A rasterised glyph: one coverage byte a pixel, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  ///< pixels from the pen to the first column
  int top = 0;  ///< pixels from the baseline up to the first row
  std::vector<uint8_t> coverage;
};

/// The typefaces of the interface. Metrics are unhinted, so a text takes the same room on every screen.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();

  /// Falls back to the body font, and from there to a replacement mark.
  Glyph Find(Font font, char32_t code);
  /// The index is 0 when the icon font has no such name.
  Glyph FindIcon(const std::string& name);
  /// In em.
  float Kerning(const Glyph& left, const Glyph& right);
  /// `shift` moves the outline right by that fraction of a pixel.
  GlyphBitmap Rasterise(const Glyph& glyph, float pixelSize, float shift);

 private:
  struct Face;
  Face& FaceOf(Font font);

  FT_LibraryRec_* library = nullptr;
  std::array<std::unique_ptr<Face>, 4> faces;
};

}  // namespace varnokast
