/*
 * Carries a hero's cast from the order to the spawned ability object. OrderSpecialAttack checks
 * the aim and sets the behaviour, whose sequence walks, waits, restarts the reload and spawns the
 * object. The server counts the reload down in OnUpdate, and the synced value feeds the owner's
 * button. That button is found only on the owner's client, so code that uses it must allow for
 * null elsewhere.
 */
#include "game/units/heroes/unit_behaviour_hero.h"

#include "game/battle_ui/hero/button_unit_hero.h"
#include "game/battle_ui/local_battle.h"
#include "game/units/entity/unit.h"
#include "platform/scene/scenes.h"

namespace varnokast {

// The unit's data must be a hero's: the cast to a reference throws std::bad_cast for another type.
SOUnitBattleHero& UnitBehaviourHero::Data() const { return dynamic_cast<SOUnitBattleHero&>(refUnit->SoUnitBattle()); }

float UnitBehaviourHero::GetTimeNormalizedReloadSpecialAttack() const {
  // With a reload of 20 seconds and 5 left, this gives 0.25.
  return InverseLerp(0, Data().timeReloadSpecialAbility, actualTimeReloadSpecialAbility.Get());
}
float UnitBehaviourHero::GetRadiusSpecialAbility() const { return Data().radiusSpecialAbility; }
const Sprite& UnitBehaviourHero::GetSpriteButtonHero() const { return Data().spriteButtonUnitHero; }
Unit& UnitBehaviourHero::GetUnitReference() const { return *refUnit; }

void UnitBehaviourHero::OnUpdate() {
  UnitBehaviourBattle::OnUpdate();
  // It rests at 0, so that a ready hero sends nothing.
  if (IsServer())
    actualTimeReloadSpecialAbility.Set(std::max(0.0f, actualTimeReloadSpecialAbility.Get() - Time::Delta()));
}

void UnitBehaviourHero::OnClientStart() {
  if (IsOwner()) refButtonUnitHero = FindByType<ButtonUnitHero>();
  if (refButtonUnitHero) refButtonUnitHero->SetRefIUnitBehaviourHero(this);
}

void UnitBehaviourHero::OnClientStop() {
  // Once the battle is over for this phone, its link closes and stops every object, but the hero still stands on the
  // map that the dim HUD shows, so his button keeps his portrait.
  if (refButtonUnitHero && BattleLinkIsOpen()) refButtonUnitHero->SetRefIUnitBehaviourHero({});
}

void UnitBehaviourHero::EnterToBehaviourDefend(Vec3 position) {
  refUnit->StopMovement();
  UnitBehaviourBattle::EnterToBehaviourDefend(position);
  // Entering this behaviour, or either of the two moves below, also takes the aiming circle off
  // the owner's screen.
  RpcCancelSpecialAbility();
}

void UnitBehaviourHero::EnterToBehaviourMoveToPosition(Vec3 position) {
  UnitBehaviourBattle::EnterToBehaviourMoveToPosition(position);
  RpcCancelSpecialAbility();
}

void UnitBehaviourHero::EnterToBehaviourMoveToPositionAttacking(Vec3 position) {
  UnitBehaviourBattle::EnterToBehaviourMoveToPositionAttacking(position);
  RpcCancelSpecialAbility();
}

// The aim is taken by value, so it lives in the sequence's own frame and the waiting condition can
// refer to it.
Sequence UnitBehaviourHero::CouBehaviourSpecialAttack(Vec3 aim) {
  refUnit->SetPositionToMove(aim);
  co_await Until([&] { return ThisUnitIsInAttackRangeRelativeToPosition(aim); });
  co_await Until([this] { return actualTimeReloadSpecialAbility.Get() <= 0; });

  // The reload starts only here, after both waits, so the walk to the target does not use it up.
  actualTimeReloadSpecialAbility.Set(Data().timeReloadSpecialAbility);
  SpecialAbilityHero& ability = Instantiate(Ability(), {.position = aim + kUp * 0.1f});
  // The data and the owner must be in place before Spawn, since the ability's server start begins
  // the effect, which reads them.
  ability.soUnitBattleHero = Data();
  ability.RefReconnectNetworkObject().SetOwnerIdentity(Player());
  ability.Spawn(Owner());
  SetBehaviourDefend(Position());
}

void UnitBehaviourHero::OrderSpecialAttack(Vec3 position) {
  // AcceptOrder gives nothing on a peer that is not the server, so there only the line for the
  // owner below has an effect.
  if (const auto aim = refUnit->AcceptOrder(XZ(position))) SetBehaviourSpecialAttack(*aim);
  if (IsOwner()) refUnit->onRouteOrdered.Raise(std::nullopt);
}

void UnitBehaviourHero::HideAim() {
  if (refButtonUnitHero) refButtonUnitHero->HideZoneSpecialAbility();
}

}  // namespace varnokast
