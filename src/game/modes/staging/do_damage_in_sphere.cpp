/*
 * Waits, gathers the units and buildings whose colliders touch a sphere, takes the same fixed
 * amount of health from each, and then raises an event with the radius.
 */
#include "game/modes/staging/do_damage_in_sphere.h"

#include "game/buildings/entity/building.h"
#include "game/units/entity/unit.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace varnokast {

void DoDamageInSphere::DoDamageTimeDelay(float seconds) {
  // The delay is kept in the field, so a later DoDamage without a number reuses it.
  timeToDoDamage = seconds;
  GetObject().SetActive(true);
  StartSequence(CouDoDamage());
}

Sequence DoDamageInSphere::CouDoDamage() {
  co_await Seconds(timeToDoDamage);
  // A building may have several colliders, and is hurt once.
  OrderedSet<Ref<Unit>> units;
  OrderedSet<Ref<Building>> buildings;
  for (const Collider* collider : OverlapSphere(Position(), damageRadius, layerMaskReciveDamage)) {
    // Buildings are looked for first, so a collider with both above it counts for the building
    // alone.
    if (const Ref<Building> building = collider->GetComponentInParent<Building>()) {
      buildings.insert(building);
    } else if (const Ref<Unit> unit = collider->GetComponentInParent<Unit>()) {
      units.insert(unit);
    }
  }
  for (const Ref<Unit>& unit : units) {
    if (unit) unit->RemoveHealthPoints(damageQuantity);
  }
  for (const Ref<Building>& building : buildings) {
    if (building) building->RemoveHealthPoints(damageQuantity);
  }
  // Raised even when the sphere hit nothing.
  OnDamageAppliedWithRadius.Raise(damageRadius);
}

}  // namespace varnokast
