/*
 * Declares the panel over the room of tables and the two smaller ones it leads to, for creating a
 * lobby and for entering a password. The main panel opens the first directly and the second
 * through Setup, which gives it the chosen lobby. Their scene references, texts and button
 * handlers are also named in each class's AUTHORED list, so renaming one means changing both
 * places. CharactersOf is shared by the length checks on names and passwords.
 */
#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/localization/localized_text.h"
#include "platform/online/protocol/lobbies.h"

namespace varnokast {

// Only held through Ref here, so these declarations are enough; code that uses the objects needs
// their full headers.
class InteractionWithLobbyTables;
class UiButton;
class UiImage;
class UiTextField;
class UiToggle;

/// The buttons over the room of tables. Outside a lobby: create, join, refresh and watch; inside one: team, ready,
/// invite and, for the host, the lobby's settings.
class PanelLobbyCustom : public PanelUI<PanelLobbyCustom> {
 public:
  // Supplies the table that join and spectate act on. If it is unset, the player is told that no
  // table is selected.
  Ref<InteractionWithLobbyTables> refInteractionWithLobbyTables;
  // Follows the server record of the lobby: visible while its state is searching.
  Ref<SceneObject> goSearchingServerToBattleCustom;
  Ref<UiButton> buttonCreateLobby;
  Ref<UiButton> buttonJoinToLobby;
  Ref<UiButton> buttonRefreshLobbiesNow;
  // Shown inside a lobby to its host only.
  Ref<UiButton> buttonConfigureLobbyCustom;
  Ref<UiImage> imageFlagTeam;
  // Fill goes from 1 to 0 during the second in which the team button is locked.
  Ref<UiImage> imageButtonTeamTimer;
  Ref<UiButton> buttonTeam;
  Ref<UiButton> buttonBuyBeer;
  Ref<UiButton> buttonReady;
  Ref<UiButton> buttonSpectate;
  // A plain scene object, unlike the other buttons, so it is switched directly.
  Ref<SceneObject> buttonInviteFriends;
  Ref<UiImage> imageButtonReadyTimer;
  // Both a display and a lock: while it is on, changing the team and opening the settings are
  // refused.
  Ref<UiToggle> toggleReadyStatus;
  // The delete texts are for a host, the leave texts for a guest; the cancel text serves both
  // questions.
  LocalizedText localizedStringDeleteLobby{"lobbies.delete_question"};
  LocalizedText localizedStringLeaveLobbyJoined{"lobbies.leave_question"};
  LocalizedText localizedStringDelete{"lobbies.delete"};
  LocalizedText localizedStringLeave{"lobbies.leave"};
  LocalizedText localizedStringCancel{"common.cancel"};
  // For a table that is selected but has no lobby; a missing selection has its own text.
  LocalizedText localizedStringBattleNoExistInLobby{"lobbies.no_lobby_at_table"};
  // Also shown when the server is marked allocated but its address or port is not filled in.
  LocalizedText localizedStringBattleNoStartedYet{"lobbies.not_started"};
  LocalizedText localizedStringLobbyToJoinNoSelected{"lobbies.no_table_selected"};
  LocalizedText localizedStringJoinedToLobby{"lobbies.joined"};
  LocalizedText localizedStringCantModifyLobbyConfigurationBecauseReady{"lobbies.cant_configure_ready"};
  LocalizedText localizedStringCantChangeTeamBecauseReady{"lobbies.cant_change_team_ready"};
  LocalizedText localizedStringLeftPlayersToBeReady{"lobbies.others_not_ready"};
  LocalizedText localizedStringThereIsNoEnemyTeams{"lobbies.no_enemy_teams"};
  LocalizedText localizedStringYouBoughtBeer{"lobbies.bought_beer"};
  /// Raised when the player leaves the room for the home screen.
  Event<> OnTransitionToMainScreen;

  void OnButtonBack();
  // Runs as the answer to the question, or straight from OnButtonBack when the player is in no
  // lobby and there is nothing to confirm.
  void BackToMainScreenConfirmed();
  void OnButtonCreateLobby();
  void OnButtonJoinLobby();
  void OnButtonSpectateLobby();
  void OnButtonRefreshLobbiesNow();
  void OnButtonConfigureLobbyCustom();
  void OnButtonTeam();
  void OnButtonReady();
  void OnButtonBuyBeer();
  // Success callback for lobbies without a password. A protected join reports to
  // PanelJoinLobbyWithPassword instead.
  void OnJoinedToLobby();
  void SetupUIWhenJoinedToLobby();
  void SetupIUWhenIsNoJoinedToLobby();
  void SetupFlagTeamColor(int team);
  void SetSearchingServerToBattleCustom(bool searching);
  // Changes the toggle's display only; the status itself is changed through LobbiesManager.
  void SetReadyStatus(bool ready);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  // Serves the team and ready buttons alike. Each run has its own timer and button, so both may
  // count down at once.
  Sequence CouTimerButtonTeam(Ref<UiImage> timer, Ref<UiButton> button);
  /// The lobby of the table under the camera, if it shows one; a message says why not otherwise.
  const Lobby* SelectedLobby() const;

  AUTHORED(PanelLobbyCustom, PanelUI,
           (refInteractionWithLobbyTables, goSearchingServerToBattleCustom, buttonCreateLobby, buttonJoinToLobby,
            buttonRefreshLobbiesNow, buttonConfigureLobbyCustom, imageFlagTeam, imageButtonTeamTimer, buttonTeam,
            buttonBuyBeer, buttonReady, buttonSpectate, buttonInviteFriends, imageButtonReadyTimer, toggleReadyStatus,
            localizedStringDeleteLobby, localizedStringLeaveLobbyJoined, localizedStringDelete, localizedStringLeave,
            localizedStringCancel, localizedStringBattleNoExistInLobby, localizedStringBattleNoStartedYet,
            localizedStringLobbyToJoinNoSelected, localizedStringJoinedToLobby,
            localizedStringCantModifyLobbyConfigurationBecauseReady, localizedStringCantChangeTeamBecauseReady,
            localizedStringLeftPlayersToBeReady, localizedStringThereIsNoEnemyTeams, localizedStringYouBoughtBeer,
            OnTransitionToMainScreen, OnButtonBack, OnButtonCreateLobby, OnButtonJoinLobby, OnButtonSpectateLobby,
            OnButtonRefreshLobbiesNow, OnButtonConfigureLobbyCustom, OnButtonTeam, OnButtonReady, OnButtonBuyBeer))
};

/// The name and, where its switch allows one, the password of a new lobby.
class PanelCreateCustomLobby : public PanelUI<PanelCreateCustomLobby> {
 public:
  Ref<UiTextField> inputFieldLobbyName;
  // Whether this field is interactable decides whether the new lobby gets a password at all.
  Ref<UiTextField> inputFieldLobbyPassword;
  Ref<SceneObject> goTextErrorLobbyNameTooShort;
  Ref<SceneObject> goTextErrorPasswordTooShort;
  Ref<SceneObject> goButtonCreateLobby;

  void ButtonCreateLobby();
  void ButtonCancelCreate() { ClosePanel(); }

 private:
  void OnEnable() override;

  AUTHORED(PanelCreateCustomLobby, PanelUI,
           (inputFieldLobbyName, inputFieldLobbyPassword, goTextErrorLobbyNameTooShort, goTextErrorPasswordTooShort,
            goButtonCreateLobby, ButtonCreateLobby, ButtonCancelCreate))
};

/// Asks for the password of a protected lobby.
class PanelJoinLobbyWithPassword : public PanelUI<PanelJoinLobbyWithPassword> {
 public:
  Ref<UiTextField> inputFieldLobbyPassword;
  Ref<SceneObject> textIncorrectPassword;
  Ref<SceneObject> textPasswordTooShort;

  // Opens the panel as its last step. Calling OpenPanel directly would leave the target empty or
  // still set to the previous lobby.
  void Setup(const Lobby& lobby);
  void OnButtonJoinToLobby();
  void OnButtonCancel() { ClosePanel(); }
  void JoinedToLobby() { ClosePanel(); }
  void OnLobbyPasswordIncorrect();

 private:
  // Empty until the first Setup, and the join button sends nothing then. It is not cleared on
  // closing; the next Setup replaces it.
  std::optional<Lobby> refLobbyToJoin;

  AUTHORED(PanelJoinLobbyWithPassword, PanelUI,
           (inputFieldLobbyPassword, textIncorrectPassword, textPasswordTooShort, OnButtonJoinToLobby, OnButtonCancel))
};

/// Characters, not bytes, of what a player typed.
size_t CharactersOf(std::string_view text);

}  // namespace varnokast
