/*
 * Draws a point in the object's local space and converts it to world space, so moving, turning or
 * scaling the object changes the area.
 */
#include "game/core/pooling/random_point.h"

namespace varnokast {

Vec3 RandomPointInBox::GetRamdomPoint() const {
  const auto within = [](float extent) { return Rng().Range(-extent, extent); };
  const Vec3 extents = boundAreaTypeBox.extents;
  // Extents are half sizes: 2 gives -2 to 2. Without useAxisY the point lies in the object's own
  // plane, which tilts with it.
  return GetObject().ToWorld({within(extents.x), useAxisY ? within(extents.y) : 0, within(extents.z)});
}

Vec3 RandomPointInSphere::GetRamdomPoint() const {
  Vec3 point = Rng().InsideUnitSphere();
  if (!useAxisY) point.y = 0;
  return GetObject().ToWorld(point * radius);
}

}  // namespace varnokast
