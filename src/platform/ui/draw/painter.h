#pragma once

#include <vector>

#include "platform/render/overlay.h"
#include "platform/ui/draw/atlas.h"
#include "platform/ui/screen_mapping.h"

namespace varnokast {

/// Where and how one element is drawn.
struct Brush {
  ScreenMapping mapping;
  float pixelsPerPoint = 1;  ///< what is rasterised for it, whatever its passing scale
  Rect clip;  ///< screen pixels
  Color tint;
};

/// A surface as it was last painted, to be painted again from its vertices while all that they came of stays the same.
struct PaintedSurface {
  const Surface* surface = nullptr;  ///< none until it is first kept
  Rect rect;
  Brush brush;
  uint64_t filling = 0;  ///< of the atlas
  Rect box;  ///< around the vertices
  std::vector<LooseVertex> vertices;
};

/// Keeps the points for which `Dot(Vec3(point, 1), cut)` is not negative.
using Cut = Vec3;

/// Turns elements into clipped triangles. Elements that share a texture share a draw call unless something of another
/// texture lies between them and overlaps, so a screen takes a few calls however many elements it has.
class Painter {
 public:
  explicit Painter(Atlas& atlas) : atlas(atlas) {}

  void Begin(const Brush& next);
  /// Only what every cut keeps is drawn, until the next `Begin`.
  void SetCuts(std::vector<Cut> next) { cuts = std::move(next); }

  void DrawSurface(const Surface& surface, const Rect& rect);
  /// The same, but from what was kept of the last time where it can, and keeping what it paints otherwise.
  void DrawSurface(const Surface& surface, const Rect& rect, PaintedSurface& kept);
  void DrawGlyph(const Glyph& glyph, float size, Vec2 pen, Color color);
  void DrawBar(const Rect& rect, Color color);
  void DrawPicture(const std::string& name, const Rect& rect, bool keepShape);
  void DrawTexture(const Texture& source, const Rect& uv, const Rect& rect);

  /// What it painted since it was made or restarted, until it is restarted.
  std::span<const OverlayBatch> Finish();
  /// Forgets what it painted, but keeps the room of its lists for the next frame.
  void Restart();

 private:
  void DrawLayer(const SurfaceLayer& layer, const Rect& rect, float radius);
  void AddQuad(const Rect& rect, const Rect& uv, Color bottom, Color top);
  /// Adds it uncut if all of it lies within the clip, and says whether it did.
  bool AddWhole(const Rect& rect, const Rect& uv, Color bottom, Color top);
  Vec2 Snap(Vec2 point) const;
  /// The element's vertices, to add to: those of a kept surface that it still lays down as they are join them first.
  std::vector<LooseVertex>& Vertices();
  void Commit();

  Atlas& atlas;
  Brush brush;
  bool snaps = false;
  std::vector<Cut> cuts;

  OverlayBatch element;
  /// A kept surface that the element is laid down from alone so far, to go into its batch straight from where it is
  /// kept rather than by way of the element's own list.
  const std::vector<LooseVertex>* keptAlone = nullptr;
  Rect elementBox;
  std::vector<OverlayBatch> batches;  ///< the first `used`, and then room for more
  std::vector<std::vector<Rect>> covered;  ///< by batch
  size_t used = 0;
};

/// The largest rectangle of those proportions that is centred in `rect`.
Rect FitInside(const Rect& rect, Vec2 proportions);

}  // namespace varnokast
