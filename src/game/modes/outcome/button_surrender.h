#pragma once

#include "game/core/scriptable_event.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The way out of a battle: it asks a player whether he gives up, and takes anybody else straight home.
class ButtonSurrender : public Component {
 public:
  static inline Published<ButtonSurrender> Instance;

  std::string sceneNameOfMainTutorial = "CampaingStageMainTutorial";

  void Surrender();
  /// The main tutorial is no battle to lose: the phone shuts its own server and goes home, and the tutorial counts as
  /// done.
  void SurrenderConfirmedInMainTutorial();
  void SetPlayerAlreadyLose() { playerAlreadyLose = true; }

 private:
  void OnCreate() override { Instance = this; }
  bool InMainTutorial() const;

  Ref<ScriptableEventEmpty> sePlayerSurrender;
  LocalizedText localizedStringSurrenderConfirmation;
  LocalizedText localizedStringSurrenderConfirmationInMainTutorial;
  bool playerAlreadyLose = false;

  AUTHORED(ButtonSurrender, Component,
           (sePlayerSurrender, sceneNameOfMainTutorial, localizedStringSurrenderConfirmation,
            localizedStringSurrenderConfirmationInMainTutorial, Surrender, SurrenderConfirmedInMainTutorial))
};

}  // namespace varnokast
