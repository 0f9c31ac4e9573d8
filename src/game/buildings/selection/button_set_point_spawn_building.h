#pragma once

#include "game/core/scriptable_value.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handler.h"

namespace varnokast {

/// A tap puts the rally point in the middle of the screen; a drag off the button carries it onto the map.
class ButtonSetPointSpawnBuilding : public Component, public PointerHandler {
 public:
  void OnPointerDown(const Pointer&) override;
  void OnPointerExit(const Pointer&) override;
  void OnPointerUp(const Pointer& pointer) override;

 private:
  bool CanOrder() const;

  Ref<ScriptableValueBool> svSetSpawnPointOfBuilding;

  bool buttonIsPressed = false;
  float timeOfPress = 0;

  AUTHORED(ButtonSetPointSpawnBuilding, Component, (svSetSpawnPointOfBuilding))
};

}  // namespace varnokast
