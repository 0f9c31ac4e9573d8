/*
 * Queues hits with a delay and resolves them once it has run out. The AddDamagerMaker methods copy
 * the attacker's figures into a pending entry, OnUpdate counts the entries down, and a due one
 * goes to HitArea if it has a radius and to HitTargets if it has none. A named target can be
 * missed by a roll, while an area hit rolls nothing and reaches what its layer masks find. Both
 * ways end in Apply, which takes the health and then raises either the killed or the damaged
 * event.
 */
#include "game/units/damage/dealer_all_damager_maker.h"

#include "game/buildings/entity/building.h"
#include "game/buildings/registry/building_colliders.h"
#include "game/units/catalogue/dictionary_so_unit_battle_damage_dealed.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_collider_units.h"

namespace varnokast {

namespace {

// The multipliers yield an amount to add, not a factor. A receiver of null, as for a building with
// no unit type inside, gets the plain damage.
int DamageWithBonus(const DamagerMaker& hit, const SOUnitBattle* receiver) {
  const auto& table = *DictionarySOUnitBattleDamageDealed::Instance;
  return hit.Damage + (receiver ? table.GetDamageDealedModifiedByMultipliers(*hit.Attacker, *receiver) : 0);
}

int DamageTo(const DamagerMaker& hit, const Unit& unit) {
  return DamageWithBonus(hit, &unit.SoUnitBattle()) - unit.RefUnitStats().Armor();
}

// Buildings have no armour to subtract; the bonus goes by the unit type inside.
int DamageTo(const DamagerMaker& hit, const Building& building) {
  return DamageWithBonus(hit, building.SoUnitBattleInsideBuilding().Get());
}

// Keeps a hit that lands from doing nothing or healing: damage 5 against armour 8 gives -3, which
// becomes 1. The upper end stops at 32767 instead of wrapping round to a negative number.
int16_t AtLeastOne(int damage) { return Saturate<int16_t>(std::max(damage, 1)); }

}  // namespace

void DealerAllDamagerMaker::AddDamagerMaker(const Unit& attacker, Ref<Unit> targetUnit, Ref<Building> targetBuilding,
                                            Vec3 position, LayerMask units, LayerMask buildings, float delay) {
  const UnitStats& stats = attacker.RefUnitStats();
  damagerMakersPending.push_back({.playerIdCountAttacker = attacker.PlayerIdCount(),
                                  .TimeToExecuteDamage = delay,
                                  .Attacker = attacker.SoUnitBattle(),
                                  .PositionWorldToAttack = position,
                                  .Damage = stats.Damage(),
                                  .Radius = stats.DamagerMakerRadius(),
                                  .Accuracy = stats.Accuracy(),
                                  .UnitEnemyTarget = targetUnit,
                                  .LayerMaskUnitsEnemy = units,
                                  .BuildingEnemyTarget = targetBuilding,
                                  .LayerMaskBuildingsEnemy = buildings,
                                  .AttackerPosition = attacker.Position(),
                                  .ApplyDamageToBuildings = attacker.SoUnitBattle().applyDamageToBuilding});
}

void DealerAllDamagerMaker::AddDamagerMaker(const Building& attacker, Ref<Unit> targetUnit,
                                            Ref<Building> targetBuilding, Vec3 position, LayerMask units,
                                            LayerMask buildings, float delay) {
  // The building must have a unit type inside, as its figures are read here without a test.
  // ApplyDamageToBuildings keeps its default of false, so an area hit from a tower passes
  // buildings by.
  const Ref<SOUnitBattle> garrison = attacker.SoUnitBattleInsideBuilding();
  damagerMakersPending.push_back({.playerIdCountAttacker = attacker.PlayerIdCount(),
                                  .TimeToExecuteDamage = delay,
                                  .Attacker = garrison,
                                  .PositionWorldToAttack = position,
                                  .Damage = garrison->damage,
                                  .Radius = garrison->damagerMakerRadius,
                                  .Accuracy = garrison->accuracy,
                                  .UnitEnemyTarget = targetUnit,
                                  .LayerMaskUnitsEnemy = units,
                                  .BuildingEnemyTarget = targetBuilding,
                                  .LayerMaskBuildingsEnemy = buildings,
                                  .AttackerPosition = attacker.Position()});
}

void DealerAllDamagerMaker::AddDamagerMakerArea(const Unit& attacker, float radius, bool applyDamageToBuildings,
                                                Vec3 position, LayerMask units, LayerMask buildings, float delay) {
  // Queues an ordinary hit with no targets, then changes that entry, which is the last in the
  // list. The radius must not be 0, or OnUpdate would send the hit to HitTargets, where it has
  // nobody to strike.
  AddDamagerMaker(attacker, {}, {}, position, units, buildings, delay);
  DamagerMaker& hit = damagerMakersPending.back();
  hit.Radius = radius;
  hit.Accuracy = 1;
  hit.ApplyDamageToBuildings = applyDamageToBuildings;
}

void DealerAllDamagerMaker::OnUpdate() {
  // Backwards, so that a hit queued by a reaction waits for the next frame.
  for (size_t index = damagerMakersPending.size(); index-- > 0;) {
    if ((damagerMakersPending[index].TimeToExecuteDamage -= Time::Delta()) > 0) continue;
    // Taken out of the list before it lands: listeners to the events may queue new hits, and
    // growing the list would invalidate a reference into it.
    const DamagerMaker hit = std::move(damagerMakersPending[index]);
    damagerMakersPending.erase(damagerMakersPending.begin() + static_cast<ptrdiff_t>(index));
    hit.Radius != 0 ? HitArea(hit) : HitTargets(hit);
  }
}

void DealerAllDamagerMaker::HitTargets(const DamagerMaker& hit) const {
  if (Unit* unit = hit.UnitEnemyTarget.Get()) {
    // A miss still goes through Apply with 0 damage. If the hit names both a unit and a building,
    // each gets its own roll.
    const bool misses = Rng().Value() > ChanceToHit(hit, *unit);
    const bool fromTower = hit.Attacker->unitBehaviourType == UnitBehaviourType::InsideBuilding;
    // Set for a miss too, and before Apply, so that listeners to its events already find the new
    // value.
    unit->PositionLastAttacker = fromTower ? Vec3() : hit.AttackerPosition;
    Apply(hit, *unit, misses ? 0 : AtLeastOne(DamageTo(hit, *unit)));
  }
  if (Building* building = hit.BuildingEnemyTarget.Get()) {
    const bool misses = Rng().Value() > Closeness(hit, building->Position()) * hit.Accuracy;
    Apply(hit, *building, misses ? 0 : AtLeastOne(DamageTo(hit, *building)));
  }
}

void DealerAllDamagerMaker::HitArea(const DamagerMaker& hit) const {
  const Vec3 center = hit.PositionWorldToAttack;
  std::array<Collider*, 50> buffer;
  for (const Collider* collider : OverlapSphere(center, hit.Radius, hit.LayerMaskUnitsEnemy, buffer)) {
    Unit* unit = DictionaryColliderUnits::Instance->GetComponent(collider);
    if (!unit) continue;
    // Armour comes off before the share is taken, and the fraction is dropped: 12 at a share of
    // 0.4 gives 4. Even a share of 0 leaves 1 damage.
    const float share = acDamageAmountOverDistance.Evaluate(DistanceXZ(center, unit->Position()) / hit.Radius);
    Apply(hit, *unit, AtLeastOne(TruncateToInt(share * static_cast<float>(DamageTo(hit, *unit)))));
  }
  // Buildings take the full damage wherever they stand in the area. The buffer can be used again
  // here because the walk over the units is finished.
  if (!hit.ApplyDamageToBuildings) return;
  for (const Collider* collider : OverlapSphere(center, hit.Radius, hit.LayerMaskBuildingsEnemy, buffer)) {
    if (Building* building = DictionaryColliderBuilding::Instance->GetComponent(collider))
      Apply(hit, *building, AtLeastOne(DamageTo(hit, *building)));
  }
}

float DealerAllDamagerMaker::Closeness(const DamagerMaker& hit, Vec3 target) const {
  constexpr float kFar = 15;  // metres
  // The curve is read by closeness, not distance: 6 m gives 1 - 6 / 15 = 0.6, and from 15 m on it
  // stays at 0.
  return acAttackPrecisionOverDistance.Evaluate(1 - std::min(DistanceXZ(hit.AttackerPosition, target) / kFar, 1.0f));
}

float DealerAllDamagerMaker::ChanceToHit(const DamagerMaker& hit, const Unit& target) const {
  // Without a projectile, neither distance nor the target's running counts.
  if (!hit.Attacker->sOProjectileEffect) return hit.Accuracy;
  const Vec2 shot = Normalized(XZ(target.Position() - hit.AttackerPosition));
  const Vec2 run = XZ(target.DirectionMovement());
  // The shot points from shooter to target, so a unit running straight at the shooter has a dot
  // product of -1, which the minus turns into 1. Running away gives -1 after the minus and is
  // clamped to 0, the same as running across. A standing target skips the curve and keeps the full
  // factor.
  const float runFactor = IsZero(run) ? 1 : acAttackPrecisionRunDirection.Evaluate(Clamp01(-Dot(shot, run)));
  return runFactor * Closeness(hit, target.Position()) * hit.Accuracy;
}

void DealerAllDamagerMaker::Apply(const DamagerMaker& hit, Unit& target, int16_t damage) const {
  // True comes back only for the hit that killed, so a death raises the killed event once and no
  // damaged event beside it.
  target.RemoveHealthPoints(damage) ? OnUnitsKilled_DamagerMaker.Raise(hit)
                                    : OnUnitsDamage_DamagerMaker_DamageApplied.Raise(hit, damage);
}

void DealerAllDamagerMaker::Apply(const DamagerMaker& hit, Building& target, int16_t damage) const {
  target.RemoveHealthPoints(damage) ? OnBuildingKilled_DamagerMaker.Raise(hit)
                                    : OnBuildingDamage_DamagerMaker_DamageApplied.Raise(hit, damage);
}

}  // namespace varnokast
