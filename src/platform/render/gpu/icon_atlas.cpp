/*
 * Keeps portraits in a ring of 100 places and draws one only when its pair of model and team
 * colour is not found. A miss leaves the atlas bound with the viewport on one cell. Place 23, for
 * example, is cell (3, 2), its corner at pixel (576, 384) and its region from (0.3, 0.2) to (0.4,
 * 0.3).
 */
#include "platform/render/gpu/icon_atlas.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/model/model.h"

namespace varnokast::gpu {

Rect IconAtlas::RegionOf(const Model& model, Color teamColor) {
  size_t place = std::ranges::find(places, std::pair(&model, teamColor)) - places.begin();
  const bool isNew = place == places.size();
  // After place 99 comes 0 again. A hit does not renew a portrait, so age counts from when it was
  // drawn.
  if (isNew) place = std::exchange(nextPlace, (nextPlace + 1) % places.size());
  const Vec2i cell(place % kColumns, place / kColumns);
  if (isNew) {
    places[place] = {&model, teamColor};
    Render(model, teamColor, cell * kIconSide);
  }
  return {Vec2(cell) / float{kColumns}, Vec2(cell + 1) / float{kColumns}};
}

void IconAtlas::Render(const Model& model, Color teamColor, Vec2i corner) {
  // From the front, a little to one side and above, as close as the model allows.
  const Quat toView = Inverse(Euler({20, 152, 0}));
  Bounds seen{toView * model.GetMesh().bounds.center, {}};
  for (const MeshVertex& vertex : model.GetMesh().vertices) seen.Enclose(toView * vertex.position);
  // The floor keeps the projection from having no width for a model without any, and the factor
  // leaves a margin of four percent.
  const float half = std::max({seen.extents.x, seen.extents.y, 0.01f}) * 1.04f;
  const Mat4 projection = glm::orthoLH_NO(-half, half, -half, half, -seen.extents.z - 1, seen.extents.z + 1);

  draft.Bind();
  device.Clear(kClear);
  scenePass.DrawAlone(model, teamColor, projection * Compose(-seen.center, toView));
  atlas.Bind();
  glViewport(corner.x, corner.y, kIconSide, kIconSide);
  device.Cover(Material::Named("copy"), draft);
}

}  // namespace varnokast::gpu
