#pragma once

#include "game/battle_ui/hud/press_timer.h"
#include "game/battle_ui/local_battle.h"
#include "game/core/singleton.h"
#include "platform/ui/pointer/pointer_handler.h"

namespace varnokast {

class ScriptableValueBool;
class ScriptableValueVector3;
class UiControl;
class UiImage;
class UiText;

/// Counts the local player's idle villagers, and selects all of them. With the advanced setting that takes a hold, and
/// a tap goes to the next one.
class ButtonVillagersDoingAnything : public Singleton<ButtonVillagersDoingAnything>, public PointerHandler {
 public:
  void AddVillagerDoingAnything(uint16_t unitBattleId);
  void RemoveVillagerDoingAnything(uint16_t unitBattleId);

  void OnPointerDown(const Pointer&) override { press.Begin(); }
  void OnPointerUp(const Pointer&) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  /// Once the battle has closed, the count stays as it was.
  void OnUnitRemoved(uint16_t unitBattleId);
  void ShowCount();
  void SelectAll();
  void SelectNext();
  Sequence CouFeedback();

  Ref<UiImage> imageButtonVillagerDoingAnything;
  Ref<UiText> textQuantityVillagerDoingAnything;
  Ref<UiControl> buttonVillagerDoingAnything;
  Ref<ScriptableEventEmpty> seButtonVillagersDoingAnythingExecuteTouch;
  Ref<ScriptableEventEmpty> seButtonVillagersDoingAnythingExecuteTouchHold;
  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  Ref<ScriptableValueBool> svButtonVillagersDoingAnythingTouchEnabled;
  Ref<ScriptableValueBool> svButtonVillagersDoingAnythingTouchHoldEnabled;
  std::vector<uint16_t> listVillagersDoingAnything;  ///< the next to be visited first
  PressTimer press;
  RegistryWatch removals;

  AUTHORED(ButtonVillagersDoingAnything, Singleton,
           (imageButtonVillagerDoingAnything, textQuantityVillagerDoingAnything, buttonVillagerDoingAnything,
            seButtonVillagersDoingAnythingExecuteTouch, seButtonVillagersDoingAnythingExecuteTouchHold,
            svActualCameraPositionTarget, svButtonVillagersDoingAnythingTouchEnabled,
            svButtonVillagersDoingAnythingTouchHoldEnabled))
};

}  // namespace varnokast
