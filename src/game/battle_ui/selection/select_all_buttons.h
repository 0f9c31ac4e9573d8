#pragma once

#include "game/battle_ui/hud/press_timer.h"
#include "game/battle_ui/local_battle.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handler.h"

namespace varnokast {

class UiControl;
class UiText;

/// A button that counts the local player's units of some kinds, to select them.
class ButtonSelectAllUnits : public Component, public PointerHandler {
 public:
  void OnPointerDown(const Pointer&) override;

 protected:
  virtual bool Counts(UnitBehaviourType kind) const = 0;
  /// They all act.
  void SelectAll();

  std::vector<uint16_t> listUnitsBattleId;
  PressTimer press;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUnitBattleIdAddedInClient(uint16_t id);
  /// Once the battle has closed, the count stays as it was.
  void OnUnitBattleIdRemovedInClient(uint16_t id);
  void SetupButtonValues();

  Ref<UiText> textQuantityUnitsBattle;
  Ref<UiControl> buttonUnitsBattle;
  RegistryWatch additions;
  RegistryWatch removals;

  AUTHORED(ButtonSelectAllUnits, Component, (textQuantityUnitsBattle, buttonUnitsBattle))
};

/// Selects every soldier and hero. With the advanced setting that takes a hold, and a tap selects those in view.
class ButtonSelectAllUnitBattleBehaviour : public ButtonSelectAllUnits {
 public:
  void OnPointerUp(const Pointer&) override;

 private:
  bool Counts(UnitBehaviourType kind) const override;
  void OnUpdate() override;
  void ButtonSelectUnitsInVision();

  Ref<ScriptableEventEmpty> seButtonSelectAllUnitBattleBehaviourTouch;
  Ref<ScriptableEventEmpty> seButtonSelectAllUnitBattleBehaviourTouchHold;

  AUTHORED(ButtonSelectAllUnitBattleBehaviour, ButtonSelectAllUnits,
           (seButtonSelectAllUnitBattleBehaviourTouch, seButtonSelectAllUnitBattleBehaviourTouchHold))
};

/// Selects every villager.
class ButtonSelectAllUnitVillagerBehaviour : public ButtonSelectAllUnits {
 public:
  void OnPointerUp(const Pointer&) override;

 private:
  bool Counts(UnitBehaviourType kind) const override;

  AUTHORED(ButtonSelectAllUnitVillagerBehaviour, ButtonSelectAllUnits, ())
};

}  // namespace varnokast
