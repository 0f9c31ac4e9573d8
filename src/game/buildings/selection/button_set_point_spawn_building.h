#pragma once

#include "game/core/scriptable_value.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handler.h"

namespace varnokast {

/// A tap arms it, and the next tap on the ground puts the rally point there; a drag off the button carries the rally
/// point onto the map at once.
class ButtonSetPointSpawnBuilding : public Component, public PointerHandler {
 public:
  void OnPointerDown(const Pointer&) override;
  void OnPointerExit(const Pointer&) override;
  void OnPointerUp(const Pointer& pointer) override;

 private:
  bool CanOrder() const;

  Ref<ScriptableValueBool> svSetSpawnPointOfBuilding;
  LocalizedText localizedStringTapTheGround{"hud.rally_tap_the_ground"};

  bool buttonIsPressed = false;
  float timeOfPress = 0;

  AUTHORED(ButtonSetPointSpawnBuilding, Component, (svSetSpawnPointOfBuilding, localizedStringTapTheGround))
};

}  // namespace varnokast
