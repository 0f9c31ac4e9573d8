#include "game/battle_ui/touch/touch_picks.h"

#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/entity/building.h"
#include "game/units/entity/unit.h"
#include "game/units/view/unit_view.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace varnokast {
namespace {

// Colliders stay on under the fog of a phone that hosts the battle, since its server needs them.

bool CanBeTouched(const Unit& unit) {
  const UnitDynamicFogWar& fog = unit.GetComponent<UnitView>()->RefUnitDynamicFogWar();
  return !fog.IsEnabled() || !fog.IsHideInFogWar();
}

/// Another's building answers once any of its ground has been seen: one whose near side is in sight stands there to
/// be attacked, though its far side is still unexplored.
bool CanBeTouched(const Building& building) {
  using enum VisibilityStateInFogWar;
  return building.IsLocalPlayer() ||
         HasAny(FogWarSetup::Instance->GetWorldBoundsVisibilityState(building.boundsBuilding),
                PartialVisible | FullVisible);
}

/// All sites share one layer.
bool CanBeTouched(const TemplateBaseToBuilding& site) { return site.IsOwner(); }

template <class T>
Ref<T> Touchable(const Collider& collider) {
  const Ref<T> found = collider.GetComponentInParent<T>();
  return found && CanBeTouched(*found) ? found : nullptr;
}

template <class T>
Ref<T> PickFirst(const Ray& ray, LayerMask mask) {
  constexpr float kDistanceSelection = 200;
  const std::optional<RayHit> hit = CastRay(ray, kDistanceSelection, mask);
  return hit ? Touchable<T>(*hit->collider) : nullptr;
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
    if (const Ref<Unit> unit = Touchable<Unit>(*collider)) units.push_back(unit);
  }
  return units;
}

}  // namespace varnokast
