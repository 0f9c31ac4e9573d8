/*
 * Shows the listed lobbies as tables in a room and their players as captains on the seats. The
 * manager maps lobby ids to tables and each table maps player ids to seats; both keep a list of
 * what is free, so a change of lobby is worked out as who is gone, who stays and who is new.
 * Labels and team ids are not pushed but read again at every update from the lobby that
 * LobbiesManager holds. The camera's target position is a shared value: a tap writes it, and the
 * fading of the tables' labels and the selection read it.
 */
#include "game/social/lobbies/lobbies_containers_manager.h"

#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/progression/cosmetics/create_dummy_with_cosmetics_units_buildings.h"
#include "game/social/friends/friends_lists.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "game/social/lobbies/panel_configure_lobby_custom.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/world/team_color.h"
#include "platform/input/touches.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

constexpr float kTapReach = 50;
constexpr float kSelectionRadius = 0.1f;

bool InLocalLobby() { return LobbiesManager::Instance && LobbiesManager::Instance->InLobby(); }

/// The label takes the camera's direction, so that it reads flat on the screen.
void FaceCamera(SceneObject& label) {
  if (const Ref<Camera> camera = Camera::Main()) label.SetRotation(camera->GetObject().Rotation());
}

}  // namespace

// The seat.

void PlayerRepresentationInLobby::SetupPlayer(const LobbyPlayer& player) {
  // Runs again for a player who is already seated, with each new copy of his lobby. The data is
  // replaced, while the figure is made only if the seat has none.
  refPlayer = player;
  playerId = player.id;
  GetObject().SetActive(true);
  CreateUnitCaptainRepresentation();
}

void PlayerRepresentationInLobby::CreateUnitCaptainRepresentation() {
  SceneObject& seat = GetObject();
  // More than one child means that the figure already stands beside the label. Without this test
  // each refresh of the lobby would put another captain on the seat.
  if (seat.Children().size() > 1) return;
  const WrapperPlayerEmpireSelected choice = EmpireOf(refPlayer);
  const Ref<SOEmpire> empire = (*DictionarySOEmpiresLobby::Instance)[choice.empireIdSelectedToBattle];
  // With no empire found the seat stays without a figure, and the next SetupPlayer tries again,
  // since the child count has not changed.
  if (!empire) return;
  const SOUnitCreateCost& unit =
      *empire->arraySOUnitCreateCost[choice.wrapperEmpireCosmetics.indexUnitSelectedAsCaptain];
  const CustomLobbyPlacement placement = unit.VisualConfigurationCustomLobby();
  CreateDummyWithCosmeticsUnitsBuildings::CreateUnitCaptainRepresentation(
      choice, seat, placement.offsetPosition, placement.scale, AngleAxis(placement.rotationYAxis, kUp));
}

void PlayerRepresentationInLobby::RemovePlayer() {
  // The id has to be empty before ShowLabel runs below, because that is how it knows an empty
  // seat, hides the label and sets PlayerTeamId back to -1.
  playerId.clear();
  GetObject().SetActive(false);
  SceneObject& seat = GetObject();
  // The figure must be gone at once. The seat goes straight back to the free list, and a player
  // seated there in the same frame would otherwise be taken to have his captain already.
  if (seat.Children().size() > 1) DestroyImmediate(seat.Child(1));
  ShowLabel();
}

void PlayerRepresentationInLobby::OnUpdate() { ShowLabel(); }

void PlayerRepresentationInLobby::ShowLabel() {
  if (!canvasInfo) return;
  const Ref<ContainerPlayersInLobby> local =
      LobbiesManager::Instance ? LobbiesManager::Instance->ActualLobbyContainerLocalPlayer() : nullptr;
  // Only the players of the local lobby are known well enough to be labelled.
  const bool atLocalTable =
      local && std::ranges::any_of(local->ArrayPlayerRepresentationInLobby(),
                                   [this](const Ref<PlayerRepresentationInLobby>& seat) { return seat.Get() == this; });
  if (!local || !PlayerSetted() || !atLocalTable) {
    canvasInfo->SetActive(false);
    // A player seated at another table keeps the team id he last had; an empty seat goes back to
    // -1.
    if (!PlayerSetted()) PlayerTeamId = -1;
    return;
  }
  canvasInfo->SetActive(true);
  // Read from the manager's lobby by id and not from refPlayer, so that a change of name, team or
  // readiness which reached only that lobby shows at the next update.
  const LobbyPlayerView player = LobbiesManager::Instance->GetPlayerData(playerId);
  if (textPlayerNameInCanvas) textPlayerNameInCanvas->SetPlainText(player.name);
  if (imagePlayerIsReadyStatusInCanvas) imagePlayerIsReadyStatusInCanvas->GetObject().SetActive(player.ready);
  if (imagePlayerNoReadyStatusInCanvas) imagePlayerNoReadyStatusInCanvas->GetObject().SetActive(!player.ready);
  PlayerTeamId = player.team;
  if (imagePlayerTeamInCanvas) {
    // The sign is tested before the cast below, where a team of -1 would turn into 255.
    const bool flagged = player.team >= 0 && TeamColor::Instance;
    imagePlayerTeamInCanvas->GetObject().SetActive(flagged);
    if (flagged) {
      const auto team = static_cast<uint8_t>(player.team);
      imagePlayerTeamInCanvas->sprite = TeamColor::Instance->GetTeamSpriteFlag(team);
      imagePlayerTeamInCanvas->color = TeamColor::Instance->GetTeamColor(team);
    }
  }
  FaceCamera(*canvasInfo);
}

// The table.

void ContainerPlayersInLobby::OnCreate() {
  // The free list starts as a copy in the authored order, so the first player to come takes the
  // first seat.
  listPlayerRepresentationInLobbyAvailable = arrayPlayerRepresentationInLobby;
  UpdateLobbyInfoInUI();
}

bool ContainerPlayersInLobby::ShowsLocalLobby() const {
  return refLobbyForThisContainer && LobbiesManager::Instance &&
         refLobbyForThisContainer->id == LobbiesManager::Instance->ActualLobbyId();
}

void ContainerPlayersInLobby::UpdateLobbyReference(const Lobby* lobby) {
  if (!lobby) {
    // Forgotten before the players are removed, so that the repainting done on the way already
    // shows the table as free.
    refLobbyForThisContainer.reset();
    CleanUpAllPlayersJoined();
    return;
  }
  refLobbyForThisContainer = *lobby;
  UpdateLobbyInfoInUI();
  // The ids are gathered first because RemovePlayer erases from the map that this loop walks.
  std::vector<std::string> gone;
  for (const auto& [playerId, seat] : dictionaryPlayerId_PlayerRepresentationInLobby) {
    if (!lobby->Player(playerId)) gone.push_back(playerId);
  }
  // Those who left go before the newcomers are added. At a table of 4 seats where D leaves and E
  // joins, D's seat is free when E comes; the other way round E would find no seat and stay
  // unshown.
  for (const std::string& playerId : gone) {
    RemovePlayer(playerId);
    if (PanelConfigureLobbyCustom::Instance) PanelConfigureLobbyCustom::Instance->RemovePlayer(playerId);
  }
  for (const LobbyPlayer& player : refLobbyForThisContainer->players) AddPlayer(player);
}

void ContainerPlayersInLobby::AddPlayer(const LobbyPlayer& player) {
  if (const Ref<PlayerRepresentationInLobby>* seat = dictionaryPlayerId_PlayerRepresentationInLobby.Find(player.id)) {
    (*seat)->SetupPlayer(player);
    return;
  }
  // With every seat taken the player is passed over without a message. The next copy of the lobby
  // that lists him tries again.
  if (listPlayerRepresentationInLobbyAvailable.empty()) return;
  const Ref<PlayerRepresentationInLobby> seat = listPlayerRepresentationInLobbyAvailable.front();
  seat->SetupPlayer(player);
  listPlayerRepresentationInLobbyAvailable.erase(listPlayerRepresentationInLobbyAvailable.begin());
  // A seat is either in this map or in the free list, never in both. The map has to be changed
  // before the two calls below, the first of which shows the map over the table by whether anyone
  // is seated.
  dictionaryPlayerId_PlayerRepresentationInLobby.insert(player.id, seat);
  ShowMapOverTable();
  UpdateLobbyInfoInUI();
  // ShowsLocalLobby has made sure that the manager and this table's lobby exist, so both are used
  // here without a test. The rows of the configuration panel are filled for the player who created
  // the lobby.
  if (ShowsLocalLobby() && LobbiesManager::Instance->PlayerCreatedLobby && PanelConfigureLobbyCustom::Instance) {
    PanelConfigureLobbyCustom::Instance->AddPlayer(player.id, refLobbyForThisContainer->hostId);
  }
}

void ContainerPlayersInLobby::RemovePlayer(const std::string& playerId) {
  const Ref<PlayerRepresentationInLobby>* found = dictionaryPlayerId_PlayerRepresentationInLobby.Find(playerId);
  if (!found) return;
  // The pointer leads into the map, so the seat is copied out before the entry is erased.
  const Ref<PlayerRepresentationInLobby> seat = *found;
  seat->RemovePlayer();
  dictionaryPlayerId_PlayerRepresentationInLobby.erase(playerId);
  // Goes to the end of the list, so the other free seats are used before this one.
  listPlayerRepresentationInLobbyAvailable.push_back(seat);
  ShowMapOverTable();
  UpdateLobbyInfoInUI();
}

void ContainerPlayersInLobby::CleanUpAllPlayersJoined() {
  std::vector<std::string> seated;
  for (const auto& [playerId, seat] : dictionaryPlayerId_PlayerRepresentationInLobby) seated.push_back(playerId);
  for (const std::string& playerId : seated) RemovePlayer(playerId);
  // Repeated here for a table where nobody sat: the loop above does nothing then, and the old text
  // would stay.
  ShowMapOverTable();
  UpdateLobbyInfoInUI();
}

void ContainerPlayersInLobby::RemoveLobby() {
  // The players stay seated; CreateAllLobbiesContainers calls CleanUpAllPlayersJoined right after
  // this.
  refLobbyForThisContainer.reset();
  UpdateLobbyInfoInUI();
}

void ContainerPlayersInLobby::ShowMapOverTable() {
  if (goMapOverTable) goMapOverTable->SetActive(!dictionaryPlayerId_PlayerRepresentationInLobby.empty());
}

void ContainerPlayersInLobby::UpdateLobbyInfoInUI() {
  // Outside the lobby scene nothing is written to the table's label.
  if (!LobbiesManager::Instance || !LobbiesManager::Instance->SceneLobbyIsLoaded) return;
  bool friendInLobby = false;
  if (refLobbyForThisContainer) {
    const Lobby& lobby = *refLobbyForThisContainer;
    if (textLobbyNameAndQuantityPlayers) {
      // A lobby named Arena with 2 of 4 players reads "Arena 2/4". The number comes from the
      // lobby's own list and not from the seats taken.
      textLobbyNameAndQuantityPlayers->SetPlainText(
          fmt::format("{} {}/{}", lobby.name, lobby.players.size(), lobby.maxPlayers));
    }
    if (FriendsList::Instance) {
      friendInLobby = std::ranges::any_of(lobby.players, [](const LobbyPlayer& player) {
        return FriendsList::Instance->GetIfThisPlayerIdIsFriend(player.id);
      });
    }
  } else if (textLobbyNameAndQuantityPlayers) {
    textLobbyNameAndQuantityPlayers->SetText(localizedStringLobbyEmpty);
  }
  if (goFriendInLobby) goFriendInLobby->SetActive(friendInLobby);
  if (goLobbyHasPassword) goLobbyHasPassword->SetActive(LobbyHasPasword());
}

void ContainerPlayersInLobby::OnUpdate() {
  if (!canvasGroup || !transformCanvasLobbyInfo) return;
  if (InLocalLobby() || !svActualCameraPositionTarget) {
    // Inside a lobby the labels over the tables vanish; outside one, with no camera target to
    // measure from, they are fully visible.
    canvasGroup->alpha = InLocalLobby() ? 0 : 1;
  } else {
    const float distance = Length(Position() - svActualCameraPositionTarget->Value());
    // 1 at the camera's target and 0 from distanceToStartTransparency on. With the default of 6, a
    // distance of 1.5 gives 1 - 1.5 / 6 = 0.75, and 9 is cut to 6 and gives 0. The curve then
    // turns this into the alpha.
    const float closeness = 1 - std::min(distance, distanceToStartTransparency) / distanceToStartTransparency;
    canvasGroup->alpha = acTransparencyDistanceToCamera.Evaluate(closeness);
  }
  // A label that cannot be seen is not drawn at all.
  transformCanvasLobbyInfo->SetActive(canvasGroup->alpha > 0);
  FaceCamera(*transformCanvasLobbyInfo);
}

int ContainerPlayersInLobby::GetQuantityTeamsInLobby() const {
  std::vector<int> teams;
  // Counts different values: seats with the teams 0, 0 and 2 make 2. The ids are those that
  // ShowLabel last wrote to the seats.
  for (const auto& [playerId, seat] : dictionaryPlayerId_PlayerRepresentationInLobby) {
    if (std::ranges::find(teams, seat->PlayerTeamId) == teams.end()) teams.push_back(seat->PlayerTeamId);
  }
  return static_cast<int>(teams.size());
}

bool ContainerPlayersInLobby::GetIfAllRemotePlayersAreReady() const {
  size_t ready = 0;
  for (const auto& [playerId, seat] : dictionaryPlayerId_PlayerRepresentationInLobby) {
    ready += LobbiesManager::Instance->GetPlayerData(playerId).ready ? 1 : 0;
  }
  // With 3 seated and 2 ready this is 3 == 2 + 1, true. One player alone and not ready gives 1 ==
  // 0 + 1, also true, and an empty table 0 == 1, false.
  return dictionaryPlayerId_PlayerRepresentationInLobby.size() == ready + 1;
}

uint8_t ContainerPlayersInLobby::QuantityPlayerInLobby() const {
  return static_cast<uint8_t>(dictionaryPlayerId_PlayerRepresentationInLobby.size());
}

// The pool of tables.

Ref<ContainerPlayersInLobby> LobbiesContainersManager::ActualLobbyContainerLocalPlayer() const {
  if (!LobbiesManager::Instance || !LobbiesManager::Instance->refLobbyActual) return nullptr;
  return TableOf(LobbiesManager::Instance->ActualLobbyId());
}

Ref<ContainerPlayersInLobby> LobbiesContainersManager::TableOf(const std::string& lobbyId) const {
  const Ref<ContainerPlayersInLobby>* table = dictionaryLobbyId_ContainerPlayersInLobby.Find(lobbyId);
  return table ? *table : nullptr;
}

void LobbiesContainersManager::CreateAllLobbiesContainers(const std::vector<Lobby>& lobbies) {
  // Starts over with every table free. The map must be cleared before the lobbies are added, or
  // AddNewLobbyCreated would find an old entry and take no table from the list.
  listTableWithPlayersAvailables = arrayPosibleTablesWithPlayers;
  for (const auto& [lobbyId, table] : dictionaryLobbyId_ContainerPlayersInLobby) {
    table->RemoveLobby();
    table->CleanUpAllPlayersJoined();
  }
  dictionaryLobbyId_ContainerPlayersInLobby.clear();
  for (const Lobby& lobby : lobbies) AddNewLobbyCreated(lobby);
}

void LobbiesContainersManager::UpdateLobbiesAddedAndRemoved(const std::vector<Lobby>& lobbies) {
  std::vector<std::string> gone;
  for (const auto& [lobbyId, table] : dictionaryLobbyId_ContainerPlayersInLobby) {
    if (std::ranges::find(lobbies, lobbyId, &Lobby::id) == lobbies.end()) gone.push_back(lobbyId);
  }
  // Lobbies that are gone give back their tables first, so that new ones can have them. A lobby
  // that stays keeps its table, and its players do not move.
  for (const std::string& lobbyId : gone) DeleteLobbyContainer(lobbyId);
  for (const Lobby& lobby : lobbies) {
    if (const Ref<ContainerPlayersInLobby> table = TableOf(lobby.id)) {
      table->UpdateLobbyReference(&lobby);
    } else {
      AddNewLobbyCreated(lobby);
    }
  }
}

Ref<ContainerPlayersInLobby> LobbiesContainersManager::TakeTable(const Lobby& lobby) {
  if (listTableWithPlayersAvailables.empty()) {
    // The own lobby is known by the manager's current id, so the manager has to store a lobby it
    // created or joined before it asks for a table.
    const bool own = LobbiesManager::Instance && lobby.id == LobbiesManager::Instance->ActualLobbyId();
    if (!own || dictionaryLobbyId_ContainerPlayersInLobby.empty()) return nullptr;
    // The last lobby in the map loses its table. It cannot be the own one, because
    // AddNewLobbyCreated comes here only for a lobby without a table. The deletion puts the table
    // on the free list, where the lines below pick it up.
    DeleteLobbyContainer(std::prev(dictionaryLobbyId_ContainerPlayersInLobby.end())->first);
  }
  const Ref<ContainerPlayersInLobby> table = listTableWithPlayersAvailables.front();
  listTableWithPlayersAvailables.erase(listTableWithPlayersAvailables.begin());
  return table;
}

void LobbiesContainersManager::AddNewLobbyCreated(const Lobby& lobby) {
  // This method and InmediatlyRefreshLobby hand over to each other without going round in circles:
  // this one does so when the lobby has a table, the other when it has none.
  if (TableOf(lobby.id)) return InmediatlyRefreshLobby(lobby);
  const Ref<ContainerPlayersInLobby> table = TakeTable(lobby);
  if (!table) return;
  // Entered before the table is filled, since TableOf, and through it the search for the local
  // player's table, goes by this map.
  dictionaryLobbyId_ContainerPlayersInLobby.insert(lobby.id, table);
  table->UpdateLobbyReference(&lobby);
}

void LobbiesContainersManager::InmediatlyRefreshLobby(const Lobby& lobby) {
  const Ref<ContainerPlayersInLobby> table = TableOf(lobby.id);
  if (!table) return AddNewLobbyCreated(lobby);
  table->UpdateLobbyReference(&lobby);
}

void LobbiesContainersManager::DeleteLobbyContainer(const std::string& lobbyId) {
  const Ref<ContainerPlayersInLobby> table = TableOf(lobbyId);
  if (!table) return;
  table->CleanUpAllPlayersJoined();
  // Forgets the lobby and repaints the table as free before it is handed out again.
  table->UpdateLobbyReference(nullptr);
  dictionaryLobbyId_ContainerPlayersInLobby.erase(lobbyId);
  listTableWithPlayersAvailables.push_back(table);
}

void LobbiesContainersManager::RemovePlayerFromLobbyContainer(const std::string& lobbyId, const std::string& playerId) {
  if (const Ref<ContainerPlayersInLobby> table = TableOf(lobbyId)) table->RemovePlayer(playerId);
}

// Tapping the tables.

void InteractionWithLobbyTables::OnEnable() {
  // LobbiesManager disables this component while the player is shown inside a lobby, and with the
  // listener gone taps no longer move the camera.
  Touches::Current().onTap.Add({this, &InteractionWithLobbyTables::OnFingerTap});
}

void InteractionWithLobbyTables::OnDisable() { Touches::Current().RemoveListenersOf(this); }

void InteractionWithLobbyTables::OnFingerTap(const Finger& finger) {
  if (finger.overInterface || !svActualCameraPositionTarget) return;
  if (const std::optional<RayHit> hit = CastRay(finger.GetRay(), kTapReach, layerMaskInteractable)) {
    // The target is the position of the object that was hit, not the point of the hit, so a tap on
    // a table's edge still centres the camera on it.
    svActualCameraPositionTarget->SetValue(hit->collider->GetObject().Position());
  }
}

void InteractionWithLobbyTables::OnUpdate() {
  // Cleared at each update, so that nothing stays selected once the camera has moved off a table.
  actualGoInteractableInCollision = nullptr;
  if (!svActualCameraPositionTarget) return;
  // The results land in a fixed array of 5, and the first one found is taken as the selected
  // table.
  const std::span<Collider*> found = OverlapSphere(svActualCameraPositionTarget->Value(), kSelectionRadius,
                                                   layerMaskInteractable, arrayCollidersResults);
  if (!found.empty()) actualGoInteractableInCollision = found.front()->GetObject();
}

}  // namespace varnokast
