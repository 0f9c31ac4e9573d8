#pragma once

#include "game/core/scriptable_event.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The way out of a battle: it asks a player whether he gives up, and takes anybody else straight home.
class ButtonSurrender : public Component {
 public:
  static inline Published<ButtonSurrender> Instance;

  void Surrender();
  void SetPlayerAlreadyLose() { playerAlreadyLose = true; }

 private:
  void OnCreate() override { Instance = this; }

  Ref<ScriptableEventEmpty> sePlayerSurrender;
  LocalizedText localizedStringSurrenderConfirmation;
  bool playerAlreadyLose = false;

  AUTHORED(ButtonSurrender, Component, (sePlayerSurrender, localizedStringSurrenderConfirmation, Surrender))
};

}  // namespace varnokast
