/*
 * Turns surfaces, glyphs, bars and pictures into triangles in screen space and gathers them into
 * few batches. Begin closes the previous element and sets the brush; the drawing calls then lay
 * quads, which are mapped, cut, clipped and tinted on the way into the element. Commit moves the
 * finished element into a batch with the same texture if that leaves the visible order intact, and
 * Finish commits the last one. A surface drawn again under the same conditions is taken from its
 * kept vertices, which may merely be borrowed until something else joins the element.
 */
#include "platform/ui/draw/painter.h"

#include <array>
#include <cstring>

#include "platform/base/copies.h"

namespace varnokast {
namespace {

struct Corner {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// A convex outline. Each cut adds one corner at most.
class Outline {
 public:
  Outline(std::initializer_list<Corner> first) {
    for (const Corner& corner : first) corners[count++] = corner;
  }

  std::span<Corner> Corners() { return {corners.data(), count}; }

  // Walks the edges in order, keeping the corners on the cut's non-negative side and adding one
  // where an edge crosses it. An outline wholly on the other side ends up empty.
  void Keep(const Cut& cut) {
    const auto side = [&](const Corner& corner) { return Dot(Vec3(corner.position, 1), cut); };
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return side(corner) >= 0; })) return;

    const Outline whole = std::exchange(*this, {});
    // One step can add two corners, so it runs only while two places are free.
    for (size_t index = 0; index < whole.count && count + 2 <= corners.size(); ++index) {
      const Corner& from = whole.corners[index];
      const Corner& to = whole.corners[(index + 1) % whole.count];
      if (side(from) >= 0) corners[count++] = from;
      if ((side(from) >= 0) == (side(to) >= 0)) continue;
      // Sides of 3 and -1 put the crossing at 3 / 4 of the way. The signs differ here, so the
      // divisor is not zero.
      const float along = side(from) / (side(from) - side(to));
      corners[count++] = {Lerp(from.position, to.position, along), Lerp(from.uv, to.uv, along),
                          Lerp(from.color, to.color, along)};
    }
  }

 private:
  std::array<Corner, 12> corners;
  size_t count = 0;
};

// Inside out on purpose: joined with any box by Around, it yields that box.
const Rect kNowhere{Vec2(kInfinity), Vec2(-kInfinity)};

Rect Around(const Rect& box, const Rect& more) { return {glm::min(box.min, more.min), glm::max(box.max, more.max)}; }

/// Whether a pixel lies within a clip, its sides included.
bool Within(const Rect& clip, Vec2 point) {
  return IsFinite(point) && point.x >= clip.min.x && point.x <= clip.max.x && point.y >= clip.min.y &&
         point.y <= clip.max.y;
}

// Compared bit for bit, a zero's sign and all, since what is kept must be what would be painted anew.
static_assert(sizeof(Brush) == sizeof(ScreenMapping) + sizeof(float) + sizeof(Rect) + sizeof(Color));

bool SameBits(const auto& one, const auto& other) {
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): floats alone, without padding.
  return std::memcmp(&one, &other, sizeof one) == 0;
}

}  // namespace

// Proportions of 200 by 100 in a square of 100 leave room for factors 0.5 and 1; the smaller one
// gives 100 by 50, centred.
Rect FitInside(const Rect& rect, Vec2 proportions) {
  const Vec2 room = rect.Size() / proportions;
  const Vec2 half = proportions * std::min(room.x, room.y) * 0.5f;
  return {rect.Center() - half, rect.Center() + half};
}

// All that is laid between two calls of Begin forms one element, with one texture and one box, so
// the previous one is committed first.
void Painter::Begin(const Brush& next) {
  Commit();
  brush = next;
  snaps = brush.mapping.IsUprightAt(brush.pixelsPerPoint);
  cuts.clear();
}

void Painter::DrawSurface(const Surface& surface, const Rect& rect) {
  for (const SurfaceLayer& layer : surface.layers) {
    // The drop lowers both ends, while the lift raises the bottom alone: a drop of 4 with a lift
    // of 2 moves the top down by 4 and the bottom by 2.
    const Rect inner{Snap(rect.min + layer.inset + Vec2(0, layer.lift - layer.drop)),
                     Snap(rect.max - layer.inset - Vec2(0, layer.drop))};
    const float roundest = std::min(inner.Size().x, inner.Size().y) / 2;
    // An empty rectangle must be ruled out before the clamp, whose upper end could otherwise lie
    // below its lower one.
    if (!inner.Empty()) DrawLayer(layer, inner, std::clamp(surface.radius - layer.inset, 0.0f, roundest));
  }
}

void Painter::DrawSurface(const Surface& surface, const Rect& rect, PaintedSurface& kept) {
  // Cuts are not among the things compared below, so a surface under a cut is neither taken from
  // the store nor kept.
  if (!cuts.empty()) return DrawSurface(surface, rect);
  // The filling number matters because kept vertices point into the atlas. It also retires a
  // surface painted with empty regions, since a full atlas changes its number at the next frame.
  if (kept.surface == &surface && kept.filling == atlas.Filling() && SameBits(kept.rect, rect) &&
      SameBits(kept.brush, brush)) {
    if (element.vertices.empty() && !keptAlone) {
      // The copy is put off: if nothing else joins the element, Commit reads these vertices
      // directly. They must stay unchanged until then.
      keptAlone = &kept.vertices;
    } else {
      AppendCopies<LooseVertex>(Vertices(), kept.vertices);
    }
    elementBox = Around(elementBox, kept.box);
    return;
  }

  // What is kept is about to change, so the element must hold its own copy of what it took from there.
  const size_t start = Vertices().size();
  // The box is set aside so that the one gathered next covers this surface alone.
  const Rect before = std::exchange(elementBox, kNowhere);
  DrawSurface(surface, rect);
  kept.surface = &surface;
  kept.rect = rect;
  kept.brush = brush;
  kept.filling = atlas.Filling();
  kept.box = elementBox;
  kept.vertices.clear();
  AppendCopies<LooseVertex>(kept.vertices, std::span(element.vertices).subspan(start));
  elementBox = Around(before, elementBox);
}

void Painter::DrawLayer(const SurfaceLayer& layer, const Rect& rect, float radius) {
  const Color top = layer.color;
  const Color bottom = layer.bottomColor.value_or(layer.color);
  if (layer.shape == LayerShape::Fill && radius == 0) {
    // The middle of the plain mask is fully opaque, so a flat fill can use the atlas texture and
    // share batches with text and corners.
    const Vec2 solid = atlas.MaskRegion({}).uv.Center();
    AddQuad(rect, {solid, solid}, bottom, top);
    return;
  }

  const float scale = brush.pixelsPerPoint;
  // The 0.01 keeps a radius such as 7.995 pixels, left by float error, from falling to 7. A ring
  // or shadow is at least one pixel wide.
  const CornerMask mask{layer.shape, FloorToInt(radius * scale + 0.01f), std::max(layer.width * scale, 1.0f)};
  const AtlasRegion& region = atlas.MaskRegion(mask);
  const Vec2 outside(mask.Outside() / scale);
  // On a small rectangle the corners stop at its middle, so opposite ones do not overlap, and the
  // part of the mask they show shrinks to match.
  const Vec2 inside = glm::min(Vec2(mask.Inside() / scale), rect.Size() / 2.0f);
  // A fill with a radius of 4 points at 2 pixels a point has a mask of 19 pixels a side; its
  // corner takes 1 + 8 = 9 of them, or 9 / 19 of the region.
  const Vec2 cornerUv = region.uv.Size() * (outside + inside) * scale / region.size;
  const std::array<Vec2, 4> stops = {rect.min - outside, rect.min + inside, rect.max - inside, rect.max + outside};
  const std::array<Rect, 3> uvs = {Rect{region.uv.min, region.uv.min + cornerUv},
                                   Rect{region.uv.Center(), region.uv.Center()},
                                   Rect{region.uv.max - cornerUv, region.uv.max}};
  const auto colorAt = [&](float y) { return Lerp(bottom, top, InverseLerp(rect.min.y, rect.max.y, y)); };

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Only a fill has a middle: a shadow's would be hidden by what casts it.
      if (row == 1 && column == 1 && layer.shape != LayerShape::Fill) continue;
      AddQuad({{stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}},
              {{uvs[column].min.x, uvs[row].min.y}, {uvs[column].max.x, uvs[row].max.y}}, colorAt(stops[row].y),
              colorAt(stops[row + 1].y));
    }
  }
}

void Painter::DrawGlyph(const Glyph& glyph, float size, Vec2 pen, Color color) {
  const float scale = brush.pixelsPerPoint;
  int shift = 0;
  if (snaps) {
    // A pen at pixel 10.7 moves to 10 and takes shift 2, the glyph rasterised two thirds of a
    // pixel further on. The height rounds to a whole pixel, so that a line of text shares one
    // baseline.
    const Vec2 pixel = brush.mapping.ToScreen(pen);
    const Vec2 whole(std::floor(pixel.x), std::round(pixel.y));
    shift = std::min(FloorToInt((pixel.x - whole.x) * Atlas::kGlyphShifts), Atlas::kGlyphShifts - 1);
    pen += (whole - pixel) / scale;
  }
  const AtlasRegion& region = atlas.GlyphRegion(glyph, size * scale, shift);
  const Vec2 corner = pen + region.bearing / scale;
  AddQuad({corner, corner + region.size / scale}, region.uv, color, color);
}

void Painter::DrawBar(const Rect& rect, Color color) {
  DrawLayer({.color = color}, {Snap(rect.min), Snap(rect.max)}, 0);
}

void Painter::DrawPicture(const std::string& name, const Rect& rect, bool keepShape) {
  const AtlasRegion& region = atlas.PictureRegion(name, std::max(rect.Size().x, rect.Size().y) * brush.pixelsPerPoint);
  // An unreadable picture or one without room has no size, and the divisions below need one.
  if (region.size.x == 0) return;
  if (keepShape) {
    const Rect fitted = FitInside(rect, region.size);
    AddQuad({Snap(fitted.min), Snap(fitted.max)}, region.uv, kWhite, kWhite);
  } else {
    // A stretched picture must reach its sides at full strength, so the transparent rim stays unsampled.
    const Vec2 halfPixel = region.uv.Size() / region.size / 2.0f;
    AddQuad(rect, {region.uv.min + halfPixel, region.uv.max - halfPixel}, kWhite, kWhite);
  }
}

void Painter::DrawTexture(const Texture& source, const Rect& uv, const Rect& rect) {
  // The texture applies to the whole element, so quads from the atlas must not be laid in the same
  // one.
  element.texture = &source;
  AddQuad({Snap(rect.min), Snap(rect.max)}, uv, kWhite, kWhite);
}

void Painter::AddQuad(const Rect& rect, const Rect& uv, Color bottom, Color top) {
  if (rect.Empty()) return;
  if (cuts.empty() && AddWhole(rect, uv, bottom, top)) return;
  Outline outline{{rect.min, uv.min, bottom},
                  {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bottom},
                  {rect.max, uv.max, top},
                  {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, top}};
  // Cuts work in the element's own coordinates and so come before the mapping; the clip is in
  // pixels and comes after it.
  for (const Cut& cut : cuts) outline.Keep(cut);
  for (Corner& corner : outline.Corners()) corner.position = brush.mapping.ToScreen(corner.position);
  const Rect& clip = brush.clip;
  // Most of what is drawn lies wholly within its clip, whose sides would then cut nothing off.
  if (!std::ranges::all_of(outline.Corners(), [&](const Corner& corner) { return Within(clip, corner.position); })) {
    // A point is kept where x * a + y * b + c is not negative: with a right side at 100, a point
    // at 120 gives -20 and is cut off.
    for (const Cut& side :
         {Cut(1, 0, -clip.min.x), Cut(-1, 0, clip.max.x), Cut(0, 1, -clip.min.y), Cut(0, -1, clip.max.y)}) {
      outline.Keep(side);
    }
  }

  const std::span<const Corner> corners = outline.Corners();
  std::vector<LooseVertex>& vertices = Vertices();
  // Triangles fan out from the first corner: four corners give 0, 1, 2 and 0, 2, 3. Fewer than
  // three give nothing.
  for (size_t last = 2; last < corners.size(); ++last) {
    for (const Corner& corner : {corners[0], corners[last - 1], corners[last]}) {
      vertices.push_back({Vec3(corner.position, 0), corner.uv, corner.color * brush.tint});
      elementBox = Around(elementBox, {corner.position, corner.position});
    }
  }
}

// The quick path for a quad that needs no clipping. On false it has laid nothing, so the caller
// can start over with an outline.
bool Painter::AddWhole(const Rect& rect, const Rect& uv, Color bottom, Color top) {
  const std::array<Vec2, 4> corners = {
      brush.mapping.ToScreen(rect.min), brush.mapping.ToScreen({rect.max.x, rect.min.y}),
      brush.mapping.ToScreen(rect.max), brush.mapping.ToScreen({rect.min.x, rect.max.y})};
  if (!std::ranges::all_of(corners, [&](Vec2 point) { return Within(brush.clip, point); })) return false;
  const Color lower = bottom * brush.tint;
  const Color upper = top * brush.tint;
  // As two triangles that fan out from the first corner, in the order in which a cut outline is laid down.
  std::vector<LooseVertex>& vertices = Vertices();
  vertices.insert(vertices.end(), {{Vec3(corners[0], 0), uv.min, lower},
                                   {Vec3(corners[1], 0), {uv.max.x, uv.min.y}, lower},
                                   {Vec3(corners[2], 0), uv.max, upper},
                                   {Vec3(corners[0], 0), uv.min, lower},
                                   {Vec3(corners[2], 0), uv.max, upper},
                                   {Vec3(corners[3], 0), {uv.min.x, uv.max.y}, upper}});
  for (const Vec2 point : corners) elementBox = Around(elementBox, {point, point});
  return true;
}

Vec2 Painter::Snap(Vec2 point) const {
  if (!snaps) return point;
  const Vec2 pixel = brush.mapping.ToScreen(point);
  // A point at pixel 10.3 moves back by 0.3 of a pixel, converted to points.
  return point + (glm::floor(pixel + 0.5f) - pixel) / brush.pixelsPerPoint;
}

// Whatever adds to the element must get its vertices here: a borrowed surface is first copied in,
// which keeps it beneath what follows.
std::vector<LooseVertex>& Painter::Vertices() {
  if (keptAlone) AppendCopies<LooseVertex>(element.vertices, *std::exchange(keptAlone, nullptr));
  return element.vertices;
}

void Painter::Commit() {
  const std::vector<LooseVertex>& laid = keptAlone ? *keptAlone : element.vertices;
  if (!laid.empty()) {
    const auto overlaps = [&](const Rect& box) { return !box.Intersection(elementBox).Empty(); };
    const auto sameTexture = [&](const OverlayBatch& batch) { return batch.texture == element.texture; };
    size_t chosen = used;
    // Looks from the newest batch backwards for the earliest with this texture, stopping at a
    // batch that the element overlaps, since going beneath it would change what is seen. With an
    // atlas batch followed by a picture batch, new text joins the first if it is clear of the
    // picture, and otherwise starts a third.
    for (size_t index = used; index-- > 0;) {
      if (sameTexture(batches[index])) chosen = index;
      // Reaching past this one is of use only if an earlier batch could take it.
      if (!std::any_of(batches.begin(), batches.begin() + static_cast<ptrdiff_t>(index), sameTexture) ||
          std::ranges::any_of(covered[index], overlaps))
        break;
    }
    if (chosen == used) {
      // Batches past the used count are left from earlier frames and are refilled, which saves
      // allocating their vertices again.
      if (used == batches.size()) {
        batches.emplace_back();
        covered.emplace_back();
      }
      batches[used].texture = element.texture;
      batches[used].vertices.clear();
      covered[used].clear();
      ++used;
    }
    AppendCopies<LooseVertex>(batches[chosen].vertices, laid);
    covered[chosen].push_back(elementBox);
  }
  keptAlone = nullptr;
  element.vertices.clear();
  element.texture = &atlas.GetTexture();
  elementBox = kNowhere;
}

// The span holds until the next commit or restart, as both may change the batches behind it.
std::span<const OverlayBatch> Painter::Finish() {
  Commit();
  return {batches.data(), used};
}

// Leaves the texture unset, so a Begin must come before any drawing; its commit finds nothing laid
// and sets the atlas texture and an empty box.
void Painter::Restart() {
  brush = {};
  snaps = false;
  cuts.clear();
  element.texture = nullptr;
  element.vertices.clear();
  keptAlone = nullptr;
  elementBox = {};
  used = 0;
}

}  // namespace varnokast
