#pragma once

#include "game/buildings/ordering/order_button.h"
#include "game/core/scriptable_event.h"
#include "game/core/scriptable_value.h"

namespace varnokast {

class SOBuildingCreateCost;

/// One building of the build menu. A tap starts placing it in the middle of the screen, and a drag carries it out.
class ButtonCreateBuildingUI : public OrderButton {
 public:
  void SetupButton(SOBuildingCreateCost& cost);
  uint8_t SoBuildingCreateCostId() const;
  bool ReachBuildingQuantityLimit() const;
  /// Tells the player why not.
  bool CanCreateNewBuilding() const;
  void OnButtonCreateBuildingTemplateInScreenCenter();

  void OnPointerExit(const Pointer&) override;

 private:
  bool AcceptPress() override;
  bool Tap() override;
  void Hold() override;
  void CloseDescription() override;
  bool BeginDrag() override { return svButtonCreateBuildingUICanCreateBuildingWithTouchAndDrag->Value(); }

  void SetTextQuantityRestriction();
  /// It shows once its requirements can be researched, and is usable once they are.
  void FollowResearch();
  /// A zone can also take a technology back.
  void OnRequirementChanged(uint16_t, bool) { FollowResearch(); }

  LocalizedText localizedStringNeedBuildMoreBuildings;
  Ref<ScriptableEventEmpty> seButtonCreateBuildingUIExecuteTouch;
  Ref<ScriptableEventEmpty> seButtonCreateBuildingUIExecuteTouchHold;
  Ref<ScriptableEventEmpty> seButtonCreateBuildingUIExecuteTouchAndDrag;
  Ref<ScriptableValueBool> svButtonCreateBuildingUICanCreateBuildingWithTouch;
  Ref<ScriptableValueBool> svButtonCreateBuildingUICanCreateBuildingWithTouchAndDrag;

  Ref<SOBuildingCreateCost> soBuildingCreateCost;

  AUTHORED(ButtonCreateBuildingUI, OrderButton,
           (localizedStringNeedBuildMoreBuildings, seButtonCreateBuildingUIExecuteTouch,
            seButtonCreateBuildingUIExecuteTouchHold, seButtonCreateBuildingUIExecuteTouchAndDrag,
            svButtonCreateBuildingUICanCreateBuildingWithTouch,
            svButtonCreateBuildingUICanCreateBuildingWithTouchAndDrag))
};

}  // namespace varnokast
