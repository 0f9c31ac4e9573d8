#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/localization/localization.h"

namespace varnokast {

class Animator;
class ParticleEmitter;
class UiText;

/// "01:02", rounded down.
std::string MinutesAndSeconds(float seconds);

/// Shown while a search lasts, with a character to poke to pass the time. Matchmaking opens and closes it.
class PanelSearchMatch : public PanelUI<PanelSearchMatch> {
 public:
  Ref<UiText> textLookingForOpponent;
  Ref<UiText> textTimeWaitingIsApproximately;
  Ref<SceneObject> containerAnimationSearchingOpponent;
  LocalizedText localizedStringSearchingOpponent;
  LocalizedText localizedStringCancelMatchMaking;
  LocalizedText localizedStringFriendPlayerInPartyCancelMatchMaking;
  LocalizedText localizedStringTimeWaitingIsApproximately;
  LocalizedText localizedStringWaitingForBattleServer;
  Ref<SceneObject> buttonBack;
  Ref<Animator> refAnimatorCharacter;
  Ref<ParticleEmitter> refParticleSystemStarts;

  void ButtonInteractWithCharacter();
  void OnButtonBack();
  void ThisPlayerStopSearchMatch();
  void FriendPlayerInPartyStopSearchMatch();
  void ShowButtonSearchMatch(bool shown) { buttonBack->SetActive(shown); }
  /// The players are matched, and every battle server of the services is busy.
  void ShowWaitingForBattleServer(bool waiting);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void SetupTimeWaiting();

  uint32_t quantityTouchsCharacter = 0;  ///< in the current burst
  float timeToResetTouchsCharacters = 0;  ///< seconds
  bool waitingForBattleServer = false;

  AUTHORED(PanelSearchMatch, PanelUI,
           (textLookingForOpponent, textTimeWaitingIsApproximately, containerAnimationSearchingOpponent,
            localizedStringSearchingOpponent, localizedStringCancelMatchMaking,
            localizedStringFriendPlayerInPartyCancelMatchMaking, localizedStringTimeWaitingIsApproximately,
            localizedStringWaitingForBattleServer, buttonBack, refAnimatorCharacter, refParticleSystemStarts,
            ButtonInteractWithCharacter, OnButtonBack))
};

}  // namespace varnokast
