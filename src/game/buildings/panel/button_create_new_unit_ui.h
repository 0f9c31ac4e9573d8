/*
 * Declares the button for one kind of unit, which adds a quantity limit and an order by drag to
 * the press handling of its base class.
 */
#pragma once

#include "game/buildings/ordering/order_button.h"
#include "game/core/scriptable_event.h"
#include "game/core/scriptable_value.h"

namespace varnokast {

class SOUnitCreateCost;
struct Finger;

/// Orders one unit in each selected building. Dragged onto the map, it also sets their rally point.
class ButtonCreateNewUnitUI : public OrderButton {
 public:
  // Needed before any press, because the limit, the order and the description read the cost given
  // here.
  void SetupButton(SOUnitCreateCost& cost);
  // A limit of 0 never counts as reached.
  bool ReachUnitQuantityLimit() const;

  void OnPointerUp(const Pointer& pointer) override;

 private:
  bool AcceptPress() override;
  bool Tap() override;
  void Hold() override;
  void CloseDescription() override;
  bool BeginDrag() override;
  void OnDisable() override;
  void OnFingerUp(const Finger& finger);

  void OrderUnit();
  void ShowGeneration();
  void SetTextQuantityRestriction();

  LocalizedText localizedStringUnitCreationLimitQuantityReached;
  Ref<ScriptableValueBool> svSetSpawnPointOfBuilding;
  // Read at the moment of the tap. While it is false, a tap orders nothing and OnButtonPressed is
  // not raised.
  Ref<ScriptableValueBool> svButtonCreateNewUnitUICanCreateUnitWithTouch;
  // Read when the drag begins and again when the finger lifts, so switching it off in between
  // drops the order.
  Ref<ScriptableValueBool> svButtonCreateNewUnitUICanCreateUnitWithTouchAndDrag;
  Ref<ScriptableEventEmpty> seButtonCreateNewUnitUIExecuteTouch;
  Ref<ScriptableEventEmpty> seButtonCreateNewUnitUIExecuteTouchHold;
  Ref<ScriptableEventEmpty> seButtonCreateNewUnitUIExecuteTouchAndDrag;

  Ref<SOUnitCreateCost> soUnitCreateCost;

  AUTHORED(ButtonCreateNewUnitUI, OrderButton,
           (localizedStringUnitCreationLimitQuantityReached, svSetSpawnPointOfBuilding,
            svButtonCreateNewUnitUICanCreateUnitWithTouch, svButtonCreateNewUnitUICanCreateUnitWithTouchAndDrag,
            seButtonCreateNewUnitUIExecuteTouch, seButtonCreateNewUnitUIExecuteTouchHold,
            seButtonCreateNewUnitUIExecuteTouchAndDrag))
};

}  // namespace varnokast
