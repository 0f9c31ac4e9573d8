#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/layer.h"
#include "platform/scene/object.h"

namespace varnokast {

class Building;
class TemplateBaseToBuilding;
class Unit;

/// What lay under a finger when it went down. Whatever has been destroyed since reads as empty.
struct TouchPicks {
  std::vector<Ref<Unit>> ownUnits;
  std::vector<Ref<Unit>> alliedUnits;  ///< own ones among them
  std::vector<Ref<Unit>> enemyUnits;
  Ref<Building> ownBuilding;
  Ref<TemplateBaseToBuilding> site;
  Ref<Building> enemyBuilding;
  bool resource = false;
  bool flag = false;

  bool AnyEnemy() const { return !enemyUnits.empty() || enemyBuilding.Identity(); }
};

/// Where the ray's line meets height 0; its origin when it runs level.
inline Vec3 GroundPointOf(const Ray& ray) { return ray.At(Plane().DistanceAlong(ray)); }

// The first on those layers that the ray hits.
Ref<Unit> PickUnit(const Ray& ray, LayerMask mask);
Ref<Building> PickBuilding(const Ray& ray, LayerMask mask);
Ref<TemplateBaseToBuilding> PickSite(const Ray& ray, LayerMask mask);

std::vector<Ref<Unit>> UnitsAround(Vec3 center, float radius, LayerMask mask);

}  // namespace varnokast
