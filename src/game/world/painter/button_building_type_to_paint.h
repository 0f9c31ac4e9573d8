#pragma once

#include "game/buildings/ordering/order_button.h"

namespace varnokast {

class SOBuildingCreateCost;
class SOBuildingType;

/// A tap starts placing the building in the middle of the screen, a drag carries it out, and a hold describes it.
class ButtonBuildingTypeToPaint : public Component, public PointerHandler {
 public:
  void Setup(const SOBuildingType& type);

  void OnPointerDown(const Pointer&) override;
  void OnPointerMove(const Pointer&) override;
  void OnPointerExit(const Pointer&) override;
  void OnPointerUp(const Pointer& pointer) override;
  bool KeepsDrag() const override { return true; }

 private:
  void OnUpdate() override;

  Ref<SOBuildingCreateCost> soBuildingCreateCost;
  ButtonPressState pressState = ButtonPressState::None;
  float timeButtonPressed = 0;

  AUTHORED(ButtonBuildingTypeToPaint, Component, ())
};

}  // namespace varnokast
