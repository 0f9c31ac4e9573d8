/*
 * Fills one square texture with white glyphs and corner masks, whose alpha is their coverage, and
 * with resized pictures. A lookup rounds the wanted size to a step, returns the cached region if
 * there is one, and otherwise rasterises, reserves room on a shelf and uploads. When room runs
 * out, a flag is raised and empty regions are handed out until the next frame begins, when the
 * caches and shelves are cleared together under a new filling number.
 */
#include "platform/ui/draw/atlas.h"

#include <stb_image.h>
#include <stb_image_resize.h>

#include <atomic>

#include "platform/base/log.h"
#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

namespace varnokast {
namespace {

constexpr int kAtlasSide = 2048;
constexpr int kChannels = 4;
constexpr int kShelfStep = 8;
constexpr float kSizeSteps = 4;  ///< to the pixel
constexpr float kLargestGlyph = 256;  ///< pixels; larger ones are magnified

/// Across all atlases, so that no two fillings ever share a number.
std::atomic<uint64_t> fillings = 0;

std::vector<uint8_t> WhiteWithAlpha(const std::vector<uint8_t>& coverage) {
  std::vector<uint8_t> rgba(coverage.size() * kChannels, 255);
  for (size_t pixel = 0; pixel < coverage.size(); ++pixel) rgba[pixel * kChannels + 3] = coverage[pixel];
  return rgba;
}

/// `depth` is the distance inwards from the outline.
float MaskCoverage(const CornerMask& mask, float depth) {
  // A shadow is at half strength on the outline and fades over its width to both sides.
  if (mask.shape == LayerShape::Shadow) return glm::smoothstep(-mask.width, mask.width, depth);
  if (mask.shape == LayerShape::Glow) return std::pow(1 - Clamp01(depth / mask.width), 2.0f);
  // The half pixel gives the outline itself a coverage of 0.5, which smooths the edge. A ring
  // subtracts the same fill moved inwards by its width.
  const float filled = Clamp01(depth + 0.5f);
  return mask.shape == LayerShape::Fill ? filled : filled - Clamp01(depth - mask.width + 0.5f);
}

/// Rounds up to one of eight sizes an octave, so that a picture that grows is not resampled on every frame.
int PictureSizeStep(float pixelSize) {
  // For 100 pixels the step is 2^(6 - 3) = 8, and 100 / 8 = 12.5 rounds up to 13, giving 104. The
  // 0.01 keeps a size a hair above a step from taking the next one.
  const float step = std::max(1.0f, std::exp2(std::floor(std::log2(std::max(pixelSize, 1.0f))) - 3));
  return std::max(1, CeilToInt(std::ceil(pixelSize / step - 0.01f) * step));
}

}  // namespace

int CornerMask::Outside() const { return shape == LayerShape::Shadow ? CeilToInt(width) : 1; }

int CornerMask::Inside() const { return std::max({radius, shape == LayerShape::Fill ? 0 : CeilToInt(width), 1}); }

Atlas::Atlas(FontLibrary& fonts)
    : fonts(fonts), texture(std::make_unique<Texture>(Vec2i(kAtlasSide))), filling(++fillings) {}

Atlas::~Atlas() = default;

// Clearing waits for the start of a frame, so regions handed out during a frame stay valid until
// it is over.
void Atlas::BeginFrame() {
  if (!std::exchange(full, false)) return;
  filling = ++fillings;
  shelves.clear();
  glyphs.clear();
  masks.clear();
  pictures.clear();
}

const AtlasRegion& Atlas::GlyphRegion(const Glyph& glyph, float pixelSize, int shift) {
  const uint64_t steps = std::max(1, RoundToInt(pixelSize * kSizeSteps));
  // The key packs the shift into bits 0 to 3, the font from bit 4, the glyph index from bit 8 and
  // the size steps from bit 40. A font number of 16 or more would run into the index.
  const auto [entry, isNew] =
      glyphs.try_emplace(steps << 40 | uint64_t{glyph.index} << 8 | ToUnderlying(glyph.font) << 4 | shift);
  if (isNew) {
    // A glyph wanted at 400 pixels is rasterised at 256, and its size and bearing are then
    // multiplied by 1.5625.
    const float size = std::min(steps / kSizeSteps, kLargestGlyph);
    const float magnification = steps / kSizeSteps / size;
    const GlyphBitmap bitmap = fonts.Rasterise(glyph, size, static_cast<float>(shift) / kGlyphShifts);
    entry->second = Store({bitmap.width, bitmap.height}, WhiteWithAlpha(bitmap.coverage));
    entry->second.size *= magnification;
    entry->second.bearing = Vec2(bitmap.left, bitmap.top - bitmap.height) * magnification;
  }
  return entry->second;
}

const AtlasRegion& Atlas::MaskRegion(const CornerMask& mask) {
  const uint64_t steps = RoundToInt(mask.width * kSizeSteps);
  const auto [entry, isNew] = masks.try_emplace(steps << 32 | mask.radius << 4 | ToUnderlying(mask.shape));
  if (!isNew) return entry->second;

  const int reach = mask.Outside() + mask.Inside();
  std::vector<uint8_t> coverage;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // Distances are measured from a box shrunk by the radius, so that adding the radius back
      // rounds its corners. A fill of radius 4 has a reach of 5 and 11 pixels a side: at (4, 0)
      // the depth is 0.5 and the coverage full, at (5, 0) it is -0.5 and the coverage zero.
      const Vec2 beyond = glm::abs(Vec2(x, y)) - (mask.Inside() + 0.5f - mask.radius);
      const float distance = Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
      coverage.push_back(RoundToInt(255 * MaskCoverage(mask, mask.radius - distance)));
    }
  }
  return entry->second = Store(Vec2i(2 * reach + 1), WhiteWithAlpha(coverage));
}

const AtlasRegion& Atlas::PictureRegion(const std::string& name, float pixelSize) {
  const int side = PictureSizeStep(std::min<float>(pixelSize, kAtlasSide / 2.0f));
  const auto [entry, isNew] = pictures[name].try_emplace(side);
  if (!isNew) return entry->second;

  Vec2i original;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load(PictureFile(name).c_str(), &original.x, &original.y, nullptr, kChannels), stbi_image_free);
  // The empty entry stays in the cache, so an unreadable file is not tried again at this size
  // until the atlas starts afresh.
  if (!pixels) {
    LogError("Cannot read the picture {}", PictureFile(name));
    return entry->second;
  }
  const int longer = std::max(original.x, original.y);
  // Pictures are not enlarged here: 300 by 200 at a side of 104 becomes 104 by 69. The floor of 1
  // keeps a very thin one from vanishing.
  const Vec2i size = glm::max(original * std::min(side, longer) / longer, 1);
  std::vector<uint8_t> resized(static_cast<size_t>(size.x) * size.y * kChannels);
  stbir_resize_uint8_srgb(pixels.get(), original.x, original.y, 0, resized.data(), size.x, size.y, 0, kChannels, 3, 0);
  return entry->second = Store(size, resized);
}

AtlasRegion Atlas::Store(Vec2i size, const std::vector<uint8_t>& rgba) {
  // A blank glyph, such as a space, needs no room and must not mark the atlas as full.
  if (rgba.empty()) return {};
  // A transparent rim in the colours next to it keeps the neighbours, and dark fringes, out of filtered samples.
  const Vec2i padded = size + 2;
  const std::optional<Vec2i> corner = Reserve(padded);
  full = full || !corner;
  if (!corner) return {};

  std::vector<uint8_t> block;
  for (int y = -1; y <= size.y; ++y) {
    for (int x = -1; x <= size.x; ++x) {
      const Vec2i nearest = glm::clamp(Vec2i(x, y), Vec2i(0), size - 1);
      const auto source = rgba.begin() + ptrdiff_t{nearest.y * size.x + nearest.x} * kChannels;
      block.insert(block.end(), source, source + kChannels);
      if (nearest != Vec2i(x, y)) block.back() = 0;
    }
  }
  texture->Upload(*corner, padded, block);

  // The rim is left out of the region. Rows are stored from the top down, so the lower left corner
  // takes the larger v.
  const Vec2 first = Vec2(*corner + 1) / float{kAtlasSide};
  const Vec2 last = Vec2(*corner + 1 + size) / float{kAtlasSide};
  return {.uv = {{first.x, last.y}, {last.x, first.y}}, .size = size};
}

std::optional<Vec2i> Atlas::Reserve(Vec2i size) {
  // Heights round up to a multiple of 8, 21 to 24 for instance, so that pictures of similar height
  // can share a shelf.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == height && shelf.used + size.x <= kAtlasSide) {
      return Vec2i(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
    }
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (top + height > kAtlasSide || size.x > kAtlasSide) return std::nullopt;
  shelves.push_back({top, height, size.x});
  return Vec2i(0, top);
}

}  // namespace varnokast
