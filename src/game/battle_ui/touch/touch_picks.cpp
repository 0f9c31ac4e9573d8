#include "game/battle_ui/touch/touch_picks.h"

#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/entity/building.h"
#include "game/units/entity/unit.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace varnokast {
namespace {

/// Colliders stay on under the fog of a phone that hosts the battle, since its server needs them.
bool IsUnderFog(const Collider& collider) {
  if (const auto unit = collider.GetComponentInParent<UnitDynamicFogWar>())
    return unit->IsEnabled() && unit->IsHideInFogWar();
  if (const auto building = collider.GetComponentInParent<UnitBoundsDinamycFogWar>()) return building->IsHide();
  return false;
}

template <class T>
Ref<T> PickFirst(const Ray& ray, LayerMask mask) {
  constexpr float kDistanceSelection = 200;
  const std::optional<RayHit> hit = CastRay(ray, kDistanceSelection, mask);
  return hit && !IsUnderFog(*hit->collider) ? hit->collider->GetComponentInParent<T>() : nullptr;
}

}  // namespace

Ref<Unit> PickUnit(const Ray& ray, LayerMask mask) { return PickFirst<Unit>(ray, mask); }

Ref<Building> PickBuilding(const Ray& ray, LayerMask mask) { return PickFirst<Building>(ray, mask); }

Ref<TemplateBaseToBuilding> PickSite(const Ray& ray, LayerMask mask) {
  return PickFirst<TemplateBaseToBuilding>(ray, mask);
}

std::vector<Ref<Unit>> UnitsAround(Vec3 center, float radius, LayerMask mask) {
  std::vector<Ref<Unit>> units;
  for (const Collider* collider : OverlapSphere(center, radius, mask)) {
    if (const Ref<Unit> unit = collider->GetComponentInParent<Unit>(); unit && !IsUnderFog(*collider))
      units.push_back(unit);
  }
  return units;
}

}  // namespace varnokast
