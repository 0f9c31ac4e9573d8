#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class UiControl;

/// Kills every selected unit, acting or not.
class ButtonSacrificeUnits : public Component {
 public:
  void OnButtonSacrificeUnits();

 private:
  void OnLateUpdate() override;

  Ref<UiControl> buttonSacrificeUnits;

  AUTHORED(ButtonSacrificeUnits, Component, (buttonSacrificeUnits, OnButtonSacrificeUnits))
};

}  // namespace varnokast
