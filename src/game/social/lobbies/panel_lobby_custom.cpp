/*
 * Turns the buttons over the room of tables into requests to LobbiesManager, and shows or hides
 * them according to whether the player is in a lobby. Joining and spectating both start from
 * SelectedLobby, which resolves the selected object to the lobby of its table; a lobby with a
 * password is handed to the password panel, which sends the join itself. Names and passwords are
 * measured here before anything is requested. Hosting, membership and server data are read from
 * the manager at each use, so these panels hold hardly any state of their own.
 */
#include "game/social/lobbies/panel_lobby_custom.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/core/panels/message_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/scenes_loader.h"
#include "game/social/lobbies/lobbies_containers_manager.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "game/social/lobbies/panel_configure_lobby_custom.h"
#include "game/world/team_color.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/controls/ui_text_field.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_image.h"

namespace varnokast {
namespace {

// Measured with CharactersOf and compared strictly, so a name of exactly four characters is
// accepted, however many bytes it takes.
constexpr size_t kShortestLobbyName = 4;
// Used both when creating and when joining. The two must share one limit: a higher one for joining
// would refuse passwords that creation had accepted.
constexpr size_t kShortestPassword = 3;

// Without a message panel the text is dropped, so callers need no check of their own.
void TellPlayer(const LocalizedText& text) {
  if (PanelTextMessageToPlayer::Instance) PanelTextMessageToPlayer::Instance->SetMessageToPlayer(text.Get());
}

void PlayWrong() {
  if (CanvasSoundManager::Instance) CanvasSoundManager::Instance->PlaySoundWrong();
}

// Switches the button's whole object on or off. Locking a button that stays visible is done with
// SetInteractable instead.
void Show(const Ref<UiButton>& button, bool shown) {
  if (button) button->GetObject().SetActive(shown);
}

}  // namespace

// Counts the bytes that do not continue a UTF-8 sequence, that is, those not of the form 10xxxxxx.
// "é" is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, giving 1. It counts code
// points, so a letter followed by a separate combining accent counts as 2.
size_t CharactersOf(std::string_view text) {
  return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// The lobby screen.

void PanelLobbyCustom::OnEnable() {
  if (toggleReadyStatus) toggleReadyStatus->SetOnWithoutNotice(false);
}

void PanelLobbyCustom::OnUpdate() {
  if (buttonRefreshLobbiesNow) {
    // Polled every frame because the waiting time is kept by the manager; the button opens once it
    // has run down to zero or below.
    buttonRefreshLobbiesNow->SetInteractable(LobbiesManager::Instance->ActualTimeRestrictionToRefreshLobbies <= 0);
  }
}

// Counterpart of SetupUIWhenJoinedToLobby. Both must handle the same set of buttons: one named in
// only one of them would keep the state of the previous mode.
void PanelLobbyCustom::SetupIUWhenIsNoJoinedToLobby() {
  for (const Ref<UiButton>& button : {buttonCreateLobby, buttonJoinToLobby, buttonRefreshLobbiesNow, buttonSpectate}) {
    Show(button, true);
  }
  for (const Ref<UiButton>& button : {buttonConfigureLobbyCustom, buttonBuyBeer, buttonTeam, buttonReady}) {
    Show(button, false);
  }
  if (buttonInviteFriends) buttonInviteFriends->SetActive(false);
  // CouSearchingServer updates this notice only while the player is in a lobby, so after leaving
  // one nothing else there would hide it.
  if (goSearchingServerToBattleCustom) goSearchingServerToBattleCustom->SetActive(false);
}

void PanelLobbyCustom::SetupUIWhenJoinedToLobby() {
  for (const Ref<UiButton>& button : {buttonCreateLobby, buttonJoinToLobby, buttonRefreshLobbiesNow, buttonSpectate}) {
    Show(button, false);
  }
  Show(buttonConfigureLobbyCustom, LobbiesManager::Instance->PlayerCreatedLobby);
  for (const Ref<UiButton>& button : {buttonTeam, buttonBuyBeer, buttonReady}) Show(button, true);
  if (buttonInviteFriends) buttonInviteFriends->SetActive(true);
  // Shows the status held by the manager, because OnEnable has set the toggle to off whatever the
  // real status is.
  if (toggleReadyStatus) toggleReadyStatus->SetOnWithoutNotice(LobbiesManager::Instance->LocalPlayerReadyStatus);
}

void PanelLobbyCustom::OnButtonBack() {
  const LobbiesManager& lobbies = *LobbiesManager::Instance;
  if (!lobbies.InLobby()) return BackToMainScreenConfirmed();
  const bool host = lobbies.PlayerCreatedLobby;
  // A host is asked about deleting, a guest about leaving. Both answers lead to the same handler,
  // which reads the role again when the player confirms.
  PanelInformationDecision::Instance->ShowInformation(
      (host ? localizedStringDeleteLobby : localizedStringLeaveLobbyJoined).Get(),
      (host ? localizedStringDelete : localizedStringLeave).Get(), localizedStringCancel.Get(),
      {this, &PanelLobbyCustom::BackToMainScreenConfirmed}, {});
}

// Goes back one step per call: from inside a lobby it only deletes or leaves it and the panel
// stays open; the home screen follows only when the player neither hosts nor has joined. Hosting
// is tested first, so a host deletes the lobby even if he also counts as joined.
void PanelLobbyCustom::BackToMainScreenConfirmed() {
  LobbiesManager& lobbies = *LobbiesManager::Instance;
  if (lobbies.PlayerCreatedLobby) {
    lobbies.DeleteLobbyCreatedByLocalPlayer();
  } else if (lobbies.PlayerJoinedToLobby) {
    lobbies.LocalPlayerLeaveActualLobby();
  } else {
    OnTransitionToMainScreen.Raise();
    ClosePanel();
  }
}

void PanelLobbyCustom::OnButtonCreateLobby() { PanelCreateCustomLobby::Instance->OpenPanel(); }

// The result belongs to the table, not to the caller. Use it at once or copy it, as the password
// panel does, rather than keeping the pointer.
const Lobby* PanelLobbyCustom::SelectedLobby() const {
  const Ref<SceneObject> selected =
      refInteractionWithLobbyTables ? refInteractionWithLobbyTables->ActualGoInteractableInCollision() : nullptr;
  if (!selected) {
    TellPlayer(localizedStringLobbyToJoinNoSelected);
    return nullptr;
  }
  // The selected object may be a part of the table, so the container is looked for among its
  // parents.
  const Ref<ContainerPlayersInLobby> table = selected->GetComponentInParent<ContainerPlayersInLobby>();
  if (!table || !table->RefLobbyForThisContainer()) {
    TellPlayer(localizedStringBattleNoExistInLobby);
    return nullptr;
  }
  return table->RefLobbyForThisContainer();
}

void PanelLobbyCustom::OnButtonJoinLobby() {
  const Lobby* lobby = SelectedLobby();
  if (!lobby) return;
  // Nothing is sent yet for a protected lobby; the password panel does that once the player has
  // typed.
  if (lobby->hasPassword) {
    PanelJoinLobbyWithPassword::Instance->Setup(*lobby);
  } else {
    LobbiesManager::Instance->JoinToLobby(lobby->id, "", {this, &PanelLobbyCustom::OnJoinedToLobby}, {});
  }
}

void PanelLobbyCustom::OnJoinedToLobby() { TellPlayer(localizedStringJoinedToLobby); }

void PanelLobbyCustom::OnButtonSpectateLobby() {
  const Lobby* lobby = SelectedLobby();
  if (!lobby) return;
  const WrapperBattleModeCustomServerData record = ServerDataOf(*lobby);
  // An allocated state alone is not enough: with an empty address or port 0 there is nowhere to
  // connect, and the battle counts as not started.
  if (record.serverFound != WrapperBattleModeCustomServerData::kAllocated || record.serverIp.empty() ||
      record.port == 0) {
    TellPlayer(localizedStringBattleNoStartedYet);
    return;
  }
  PanelLoadDataFromServer::Open();
  GameIsOnline::Instance->SetOnlineMode();
  // The address travels to the next scene in this record, so it must be filled before the scene is
  // loaded.
  PlayerDataFromLobby& player = *PlayerDataFromLobby::Instance;
  player.battleModeSelected = BattleMode::BattleModeSpectator;
  player.ipToConnectClient = record.serverIp;
  player.port = record.port;
  ScenesLoader::Instance->LoadSceneBattlePreparationLoad();
}

void PanelLobbyCustom::OnButtonRefreshLobbiesNow() { LobbiesManager::Instance->RefreshLobbiesNow(); }

void PanelLobbyCustom::OnButtonConfigureLobbyCustom() {
  // Settings and team are frozen while the player is ready; he has to take back his readiness
  // first.
  if (toggleReadyStatus && toggleReadyStatus->IsOn())
    return TellPlayer(localizedStringCantModifyLobbyConfigurationBecauseReady);
  PanelConfigureLobbyCustom::Instance->OpenPanel();
}

void PanelLobbyCustom::OnButtonTeam() {
  if (toggleReadyStatus && toggleReadyStatus->IsOn()) return TellPlayer(localizedStringCantChangeTeamBecauseReady);
  LobbiesManager::Instance->ChangeLocalPlayerTeam();
  // Locks the button for a second, which limits how often a player can send team changes.
  StartSequence(CouTimerButtonTeam(imageButtonTeamTimer, buttonTeam));
}

// Once everybody is ready the host's side starts looking for a server, so the host's press is in
// effect the start of the battle. That is why he alone must pass the checks on the other players
// and the teams, while a guest may toggle at will.
void PanelLobbyCustom::OnButtonReady() {
  LobbiesManager& lobbies = *LobbiesManager::Instance;
  const Ref<ContainerPlayersInLobby> table = lobbies.ActualLobbyContainerLocalPlayer();
  if (!table) return;
  if (lobbies.PlayerCreatedLobby) {
    if (!table->GetIfAllRemotePlayersAreReady()) {
      TellPlayer(localizedStringLeftPlayersToBeReady);
      return PlayWrong();
    }
    // If everyone sits in one team the count is 1 and the host is refused; with two teams or more
    // he may go on.
    if (table->GetQuantityTeamsInLobby() == 1) {
      TellPlayer(localizedStringThereIsNoEnemyTeams);
      return PlayWrong();
    }
  }
  lobbies.ToggleLocalPlayerReadyStatus();
  StartSequence(CouTimerButtonTeam(imageButtonReadyTimer, buttonReady));
}

void PanelLobbyCustom::OnButtonBuyBeer() { TellPlayer(localizedStringYouBoughtBeer); }

void PanelLobbyCustom::SetupFlagTeamColor(int team) {
  // The range is checked before the casts below: a team of -1 would turn into 255 as uint8_t. A
  // team out of range leaves the flag as it was.
  if (!imageFlagTeam || !TeamColor::Instance || team < 0 || team >= kLobbyTeams) return;
  imageFlagTeam->sprite = TeamColor::Instance->GetTeamSpriteFlag(static_cast<uint8_t>(team));
  imageFlagTeam->color = TeamColor::Instance->GetTeamColor(static_cast<uint8_t>(team));
}

// Called every frame while the player is in a lobby, so it must stay cheap and harmless to repeat.
// Locking the toggle keeps the player from changing his readiness with it during a search.
void PanelLobbyCustom::SetSearchingServerToBattleCustom(bool searching) {
  if (toggleReadyStatus) toggleReadyStatus->SetInteractable(!searching);
  if (goSearchingServerToBattleCustom) goSearchingServerToBattleCustom->SetActive(searching);
}

void PanelLobbyCustom::SetReadyStatus(bool ready) {
  if (toggleReadyStatus) toggleReadyStatus->SetOnWithoutNotice(ready);
}

// The references are taken by value because the coroutine outlives the call that started it.
Sequence PanelLobbyCustom::CouTimerButtonTeam(Ref<UiImage> timer, Ref<UiButton> button) {
  if (!timer || !button) co_return;
  timer->GetObject().SetActive(true);
  button->SetInteractable(false);
  for (float left = 1; left > 0;) {
    left -= Time::Delta();
    // The last step usually overshoots: with 0.01 left and a frame of 0.016 the rest is -0.006,
    // drawn as 0. That empty timer stays for one frame before the loop ends and the button opens.
    timer->fillAmount = std::max(left, 0.0f);
    co_await NextFrame();
  }
  button->SetInteractable(true);
  timer->GetObject().SetActive(false);
}

// Creating a lobby.

void PanelCreateCustomLobby::OnEnable() {
  if (inputFieldLobbyName) inputFieldLobbyName->SetText("");
  if (inputFieldLobbyPassword) inputFieldLobbyPassword->SetText("");
  if (goTextErrorLobbyNameTooShort) goTextErrorLobbyNameTooShort->SetActive(false);
  if (goTextErrorPasswordTooShort) goTextErrorPasswordTooShort->SetActive(false);
}

void PanelCreateCustomLobby::ButtonCreateLobby() {
  const std::string name = inputFieldLobbyName->Text();
  // The password field's interactable state is the switch for protection. When it is locked, text
  // left in it is ignored and the lobby is created with an empty password.
  const bool protectedLobby = inputFieldLobbyPassword->IsInteractable();
  const std::string password = protectedLobby ? inputFieldLobbyPassword->Text() : std::string();
  const bool nameShort = CharactersOf(name) < kShortestLobbyName;
  const bool passwordShort = protectedLobby && CharactersOf(password) < kShortestPassword;
  // Both errors are set on every press, so they can show together and an old one goes away: "abc"
  // with "12" fails both limits, 3 < 4 and 2 < 3.
  goTextErrorLobbyNameTooShort->SetActive(nameShort);
  goTextErrorPasswordTooShort->SetActive(passwordShort);
  if (!nameShort && !passwordShort) {
    LobbiesManager::Instance->CreateNewLobby(name, password);
    return;
  }
  ShakePosition(*goButtonCreateLobby, 0.15f, 15, 10, 90);
  PlayWrong();
}

// Joining a protected lobby.

void PanelJoinLobbyWithPassword::Setup(const Lobby& lobby) {
  // Keeps a copy, so the target does not depend on the table's lobby while the player is typing.
  refLobbyToJoin = lobby;
  textIncorrectPassword->SetActive(false);
  textPasswordTooShort->SetActive(false);
  OpenPanel();
}

void PanelJoinLobbyWithPassword::OnButtonJoinToLobby() {
  const std::string password = inputFieldLobbyPassword->Text();
  const bool tooShort = CharactersOf(password) < kShortestPassword;
  textPasswordTooShort->SetActive(tooShort);
  // Removes the refusal of the previous try, so that the message can only belong to this one.
  textIncorrectPassword->SetActive(false);
  if (tooShort || !refLobbyToJoin) return;
  // Success closes the panel through JoinedToLobby; a refusal leaves it open for another try.
  LobbiesManager::Instance->JoinToLobby(refLobbyToJoin->id, password,
                                        {this, &PanelJoinLobbyWithPassword::JoinedToLobby},
                                        {this, &PanelJoinLobbyWithPassword::OnLobbyPasswordIncorrect});
}

void PanelJoinLobbyWithPassword::OnLobbyPasswordIncorrect() {
  textIncorrectPassword->SetActive(true);
  PlayWrong();
}

}  // namespace varnokast
