/*
 * Joins a hero's button to the battle behaviour of his unit. The button calls
 * ExecuteSpecialAttackAtPosition through the interface, which sends the server call that runs
 * OrderSpecialAttack. The cast itself runs as the sequence started in
 * EnterToBehaviourSpecialAttack. The subclasses differ only in the ability prefab that they
 * supply.
 */
#pragma once

#include "game/units/heroes/i_unit_behaviour_hero.h"
#include "game/units/heroes/special_ability_hero.h"
#include "game/units/soldiers/unit_behaviour_battle.h"

namespace varnokast {

class ButtonUnitHero;
class SOUnitBattleHero;

/// A soldier with an ability that his owner aims. He walks into range, waits for the reload, and spawns its object.
class UnitBehaviourHero : public UnitBehaviourBattle, public IUnitBehaviourHero {
 public:
  // Accepted from the owner only. It also runs on the caller, so OrderSpecialAttack must do its
  // part on both peers: the server sets the behaviour, and the owner gets his feedback without
  // waiting for a reply.
  ServerCall<Vec3> RpcExecuteSpecialAttackAtPosition{
      this, &UnitBehaviourHero::OrderSpecialAttack, {.ownerOnly = true, .runLocally = true}};
  /// Hides the ability's circle on the owner's phone.
  ObserversCall<> RpcCancelSpecialAbility{this, &UnitBehaviourHero::HideAim};

  float GetTimeNormalizedReloadSpecialAttack() const override;
  float GetRadiusSpecialAbility() const override;
  const Sprite& GetSpriteButtonHero() const override;
  Unit& GetUnitReference() const override;
  void ExecuteSpecialAttackAtPosition(Vec3 position) override { RpcExecuteSpecialAttackAtPosition(position); }

 protected:
  // Gives the prefab to instantiate, not a live object; each cast makes a new one from it.
  virtual Ref<SpecialAbilityHero> Ability() const = 0;

 private:
  void OnUpdate() override;
  void OnClientStart() override;
  void OnClientStop() override;

  // These overrides call the base's version and add the hiding of the circle, so a new override
  // should keep that call.
  void EnterToBehaviourDefend(Vec3 position) override;
  void EnterToBehaviourMoveToPosition(Vec3 position) override;
  void EnterToBehaviourMoveToPositionAttacking(Vec3 position) override;
  void EnterToBehaviourSpecialAttack(Vec3 position) override { Run(CouBehaviourSpecialAttack(position)); }
  Sequence CouBehaviourSpecialAttack(Vec3 aim);

  SOUnitBattleHero& Data() const;
  void OrderSpecialAttack(Vec3 position);
  void HideAim();

  // Seconds left, written by the server alone. Clients get it at intervals, so the button may lag
  // a little, while the cast checks the server's own value.
  Synced<float> actualTimeReloadSpecialAbility{this, {.interval = 0.2f}};
  Ref<ButtonUnitHero> refButtonUnitHero;

  AUTHORED(UnitBehaviourHero, UnitBehaviourBattle, ())
};

class UnitBehaviourHeroLegionaries : public UnitBehaviourHero {
 private:
  Ref<SpecialAbilityHero> Ability() const override { return prefabSpecialAbilityHeroLegionaries; }

  Ref<SpecialAbilityHeroLegionaries> prefabSpecialAbilityHeroLegionaries;

  AUTHORED(UnitBehaviourHeroLegionaries, UnitBehaviourHero, (prefabSpecialAbilityHeroLegionaries))
};

class UnitBehaviourHeroZovezivuzir : public UnitBehaviourHero {
 private:
  Ref<SpecialAbilityHero> Ability() const override { return prefabSpecialAbilityHeroZovezivuzir; }

  Ref<SpecialAbilityHeroZovezivuzir> prefabSpecialAbilityHeroZovezivuzir;

  AUTHORED(UnitBehaviourHeroZovezivuzir, UnitBehaviourHero, (prefabSpecialAbilityHeroZovezivuzir))
};

}  // namespace varnokast
