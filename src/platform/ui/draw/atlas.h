#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/ui/surface.h"
#include "platform/ui/text/font_library.h"

namespace varnokast {

class Texture;

struct AtlasRegion {
  Rect uv;  ///< `min` is the lower left of the picture
  Vec2 size;  ///< pixels; zero for nothing to draw
  Vec2 bearing;  ///< from a glyph's pen to its lower left, in pixels
};

/// A rounded rectangle reduced to its corners, with one stretchable pixel between them. Lengths are pixels.
struct CornerMask {
  LayerShape shape = LayerShape::Fill;
  int radius = 0;
  float width = 0;

  /// How far it reaches outside its rectangle.
  int Outside() const;
  /// How far its corners reach into its rectangle.
  int Inside() const;
};

/// The one texture that holds the glyphs, corners and pictures on show, each rasterised at the size it is seen at.
class Atlas {
 public:
  static constexpr int kGlyphShifts = 3;  ///< positions within a pixel at which a glyph is kept

  explicit Atlas(FontLibrary& fonts);
  ~Atlas();

  /// Starts afresh if the last frame did not fit, which invalidates every region.
  void BeginFrame();
  /// Whether something of this frame found no room, and was given an empty region.
  bool Full() const { return full; }
  /// Names the regions held since the atlas last started afresh: one found under the same number is still where it
  /// was. No two atlases give the same number.
  uint64_t Filling() const { return filling; }

  const AtlasRegion& GlyphRegion(const Glyph& glyph, float pixelSize, int shift);
  const AtlasRegion& MaskRegion(const CornerMask& mask);
  /// `pixelSize` is the longer side that is wanted; the region keeps the picture's proportions.
  const AtlasRegion& PictureRegion(const std::string& name, float pixelSize);

  const Texture& GetTexture() const { return *texture; }

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  AtlasRegion Store(Vec2i size, const std::vector<uint8_t>& rgba);
  std::optional<Vec2i> Reserve(Vec2i size);

  FontLibrary& fonts;
  std::unique_ptr<Texture> texture;
  std::vector<Shelf> shelves;
  bool full = false;
  uint64_t filling = 0;
  std::unordered_map<uint64_t, AtlasRegion> glyphs;
  std::unordered_map<uint64_t, AtlasRegion> masks;
  std::unordered_map<std::string, std::unordered_map<int, AtlasRegion>> pictures;
};

}  // namespace varnokast
