/*
 * Holds what the fighting behaviours share: the countdowns of an attack, the cached lists of
 * nearby units, the release of a hit and the alarm among allies. The server winds up, waits for
 * the animation countdown, then releases; the release call runs on the server, which queues the
 * damage, and on clients, which draw the shot. Damage and death events pass the attacker's place
 * on to allies around. The lists are kept between searches and refilled only under set conditions,
 * so they can lag behind the world.
 */
#include "game/units/soldiers/unit_behaviour_battle.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/units/damage/dealer_all_damager_maker.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/units/projectiles/proyectile_execution_effects.h"
#include "game/units/projectiles/proyectiles_draw.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/registry/units_utilities.h"
#include "game/units/view/unit_animation_controller.h"
#include "game/world/fog_of_war/unit_fog_war.h"

namespace varnokast {

void UnitBehaviourBattle::OnServerStart() {
  HealthPointsComponent& health = refUnit->RefHealthPointsComponent();
  health.onHurtInServer.Add({this, &UnitBehaviourBattle::OnReciveDamage});
  health.OnDeath.Add({this, &UnitBehaviourBattle::OnDeath});
}

// Reload time starts to run only once the attack animation is over. With an animation of 0.5 s and
// a reload of 1 s, a unit is ready again about 1.5 s after it began its wind-up.
void UnitBehaviourBattle::OnUpdate() {
  if (!IsServer()) return;
  (actualAttackingAnimationTime > 0 ? actualAttackingAnimationTime : actualAttackReloadTime) -= Time::Delta();
  actualTimeToDamagerMakerExecute -= Time::Delta();
  AdvanceRestriction();
}

// Ids out of range are dropped first, then the world is searched if five or fewer remain. A unit
// that knows seven enemies and loses one keeps its six without a search, so a newcomer goes
// unnoticed until another leaves. The result is the member itself and changes with the next call.
UnitBehaviourBattle::Ids& UnitBehaviourBattle::RefreshListUnitBattleIdEnemyInVisionRange() {
  constexpr size_t kFew = 5;
  Ids& seen = hashSetUnitBattleIdEnemyInVisionRange;
  const float range = RefUnitStats().VisionRange();
  UnitsUtilities::CleanAllUnitsBattleIdByDistanceFar(seen, Position(), range);
  if (seen.size() <= kFew)
    UnitsUtilities::GetListUnitBattleIdInVisionRange(seen, Position(), range, layerMaskUnitsEnemy);
  return seen;
}

// The range argument shapes only the search; ids already held are dropped by the unit's own attack
// range.
UnitBehaviourBattle::Ids& UnitBehaviourBattle::RefreshListUnitBattleIdEnemyInAttackRange(bool force, float range) {
  constexpr size_t kFew = 5;
  Ids& near = hashSetUnitBattleIdEnemyInAttackRange;
  UnitsUtilities::CleanAllUnitsBattleIdByDistanceFar(near, Position(), RefUnitStats().AttackRange());
  if (force || near.size() <= kFew)
    UnitsUtilities::GetListUnitBattleIdInAttackRange(near, *refUnit, layerMaskUnitsEnemy, range);
  return near;
}

// Both ends count as in range: with a minimum of 2 and a range of 6, a target at 1.5 is too near,
// while 2 and 6 will do.
bool UnitBehaviourBattle::ThisUnitIsInAttackRangeRelativeToPosition(Vec3 position) const {
  const float distance = Distance(Position(), position);
  return distance >= RefUnitStats().MinAttackRange() && distance <= RefUnitStats().AttackRange();
}

// A player's own order always gets through. An attacking march and a patrol are not in the mask,
// so units on them can still be drawn into a fight.
bool UnitBehaviourBattle::IgnoresAttackRequest() const {
  using enum UnitBehaviours;
  return !attackFromPlayerSelection && HasAny(previousUnitBehaviour, AttackUnits | AttackBuildings | MoveToPosition);
}

Wait UnitBehaviourBattle::UntilReloaded() const {
  return Until([this] { return actualAttackingAnimationTime <= 0 && actualAttackReloadTime <= 0; });
}

// The stop, the countdown and the animation happen at the call itself; the returned wait only
// watches the countdown that the server's update runs down.
Wait UnitBehaviourBattle::WindUp(uint8_t targetSeat) {
  refUnit->StopMovement();
  actualAttackingAnimationTime = RefUnitStats().AttackingAnimationTime();
  RpcExecuteMainAttackAnimation(targetSeat);
  return Until([this] { return actualAttackingAnimationTime <= 0; });
}

void UnitBehaviourBattle::Release(Vec3 aim) {
  actualAttackReloadTime = RefUnitStats().AttackReloadTime();
  // Set before the call below, because that also runs on the server and there reads this delay for
  // the queued hit.
  actualTimeToDamagerMakerExecute = RefUnitStats().ProjectileAnimationTime();
  RpcCreateDamageMakerOfMainAttack(XZ(aim));
}

void UnitBehaviourBattle::CreateDamageMakerOfMainAttack(Vec2 point) {
  const Vec3 aim = FromXZ(point);
  if (IsServer()) {
    DealerAllDamagerMaker::Instance->AddDamagerMaker(*refUnit, refActualUnitEnemyTarget, refActualBuildingEnemyTarget,
                                                     aim, layerMaskUnitsToApplyDamage, layerMaskBuildingsToApplyDamage,
                                                     actualTimeToDamagerMakerExecute);
  }
  // A server without a client stops here, and so does a client on which the fog still covers the
  // unit: neither has a shot to show.
  if (!IsInLocalSight()) return;
  if (const SOUnitBattle& generation = refUnit->SoUnitBattle(); generation.sOProjectileEffect) {
    const Vec3 muzzle = Position() + kUp;
    ProyectilesDraw::Instance->AddProyectile(*generation.sOProjectileEffect, muzzle,
                                             aim + 0.15f * refUnit->DirectionMovement(),
                                             generation.projectileAnimationTime);
    ProyectileExecutionEffects::Instance->AddProyectileEffects(generation.sOProjectileEffect, muzzle, aim,
                                                               generation.projectileAnimationTime);
  }
  LookAtForAWhile(aim, 0.25f);
}

bool UnitBehaviourBattle::IsInLocalSight() const { return IsClient() && refUnitFogWar->IsFullVisible(); }

void UnitBehaviourBattle::OnReciveDamage() {
  const Vec3 place = refUnit->PositionLastAttacker;
  // A zero place stands for an unknown attacker, and there is nowhere to send anyone.
  if (IsZero(place)) return;
  ReactToAttackFrom(place);
  SetBehaviourAttackUnitsToAllUnitsAllyAround(place);
}

void UnitBehaviourBattle::ReactToAttackFrom(Vec3 place) {
  // Only a unit that stands in defence answers, so one that is already fighting or marching is not
  // pulled away.
  if (Stance() == UnitAttackState::Attack && IsUnitBehaviourDefend()) SetBehaviourMoveToPositionAttacking(place);
}

void UnitBehaviourBattle::OnDeath() {
  const Vec3 place = refUnit->PositionLastAttacker;
  if (!IsZero(place) && !refUnit->UnitSacrified()) SetBehaviourAttackUnitsToAllUnitsAllyAround(place);
}

UnitBehaviourBattle::Ids& UnitBehaviourBattle::RefreshListUnitBattleIdAllyAlertRange() {
  Ids& allies = hashSetUnitBattleIdAllyInAlertRange;
  UnitsUtilities::CleanAllUnitsBattleIdByDistanceFar(allies, Position(), radiusToAlertUnitsAlly);
  // Allies that come near later are not alerted while an earlier one is still in the radius.
  if (allies.empty())
    UnitsUtilities::GetListUnitBattleIdCollisionWithSphere(allies, Position(), radiusToAlertUnitsAlly,
                                                           layerMaskUnitsAlly);
  return allies;
}

void UnitBehaviourBattle::SetBehaviourAttackUnitsToAllUnitsAllyAround(Vec3 place) {
  // An ally that is alerted may alert this one in turn.
  for (const uint16_t id : std::vector(RefreshListUnitBattleIdAllyAlertRange().Values())) {
    const Ref<Unit> unit = (*DictionaryUnitsNetworkSyncronized::Instance)[id];
    // An id may no longer lead to a unit, or may lead to one with another kind of behaviour; both
    // are passed over.
    auto* ally = unit ? dynamic_cast<UnitBehaviourBattle*>(&unit->RefUnitBehaviour()) : nullptr;
    // The qualified name bypasses overrides: an ally with its own reaction to being hit does not
    // use it for a mere alarm.
    if (ally) ally->UnitBehaviourBattle::ReactToAttackFrom(place);
  }
}

void UnitBehaviourBattle::ShowMainAttack(uint8_t targetSeat) {
  refUnitAnimationController->PlayAnimationMainAttack(RefUnitStats().AttackingAnimationTime());
  AnnounceAttack(targetSeat);
}

void UnitBehaviourBattle::ShowSecondaryAttack(uint8_t targetSeat) {
  refUnitAnimationController->PlayAnimationSecondaryAttack(RefUnitStats().AttackingAnimationTime());
  AnnounceAttack(targetSeat);
}

void UnitBehaviourBattle::AnnounceAttack(uint8_t targetSeat) const {
  eventOnWeaponAttack.Raise();
  const PlayerObjects* local = DictionaryConnectionPlayers::Instance->LocalPlayerObjects();
  // The attack event goes off on every client that gets the call, but this one only where the
  // local player holds the seat under attack.
  if (local && local->PlayerIdCount == targetSeat) OnVisibleInFogWar.Raise();
}

}  // namespace varnokast
