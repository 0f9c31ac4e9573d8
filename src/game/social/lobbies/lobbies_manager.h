#pragma once

#include "game/core/persistent.h"
#include "game/social/lobbies/lobby_records.h"

namespace varnokast {

class CameraMovementMainScreen;
class ContainerPlayersInLobby;
class Node;

/// The local player's side of custom lobbies: it lists them for the room of tables, creates, joins, leaves and ends
/// them, keeps the hosted one alive, publishes the player's own entries and follows the lobby's events. It lasts for
/// the whole run, so a player stays in his lobby through the battle that it starts.
class LobbiesManager : public Persistent<LobbiesManager> {
 public:
  float timeRateToRefreshLobbies = 5;  ///< seconds between automatic refreshes of the list
  float timeRateRestrictionToRefreshLobbies = 5;  ///< seconds before the refresh button works again
  float actualTimeToRefreshLobbies = 0;
  /// Holds the host's next searching write back for a while after a clean, counted only at home.
  float actualTimeToUpdateLobbyData = 0;
  float ActualTimeRestrictionToRefreshLobbies = 0;
  bool PlayerCreatedLobby = false;
  bool PlayerJoinedToLobby = false;
  /// The padded password of the last protected lobby this player created, which his invitations carry.
  std::string PasswordLobbyCreated;
  bool UpdateLocalPlayerDataPending = false;
  bool SceneLobbyIsLoaded = false;
  /// A refresh of the list has come since the home scene was last entered.
  bool LobbiesInitialized = false;
  bool SearchingServer = false;
  int LocalPlayerTeam = -1;  ///< 0 to 3, drawn once a run, at the first lobby
  bool LocalPlayerReadyStatus = false;
  /// The lobby as last heard of; none outside one.
  std::optional<Lobby> refLobbyActual;

  const Lobby* ActualLobbyLocalPlayer() const { return refLobbyActual ? &*refLobbyActual : nullptr; }
  std::string ActualLobbyId() const { return refLobbyActual ? refLobbyActual->id : std::string(); }
  uint8_t QuantityPlayersInActualLobby() const {
    return refLobbyActual ? static_cast<uint8_t>(refLobbyActual->players.size()) : 0;
  }
  bool InLobby() const { return PlayerCreatedLobby || PlayerJoinedToLobby; }
  Ref<ContainerPlayersInLobby> ActualLobbyContainerLocalPlayer() const;
  Ref<CameraMovementMainScreen> RefCameraMovementMainScreenLobbyCustom();

  Task<> InitializeAllLobbiesAvailables();
  Task<> CreateNewLobby(std::string name, std::string password);
  /// Either callback may be empty.
  Task<> JoinToLobby(std::string lobbyId, std::string password, Listener<> joined, Listener<> wrongPassword);
  Task<> RefreshLobbies();
  void RefreshLobbiesNow();
  Task<> DeleteLobbyCreatedByLocalPlayer();
  Task<> LocalPlayerLeaveActualLobby();
  Task<> RemovePlayerIdFromActualLobby(std::string playerId);
  Task<> UpdateLocalPlayerDataInActualLobby();
  void ToggleLocalPlayerReadyStatus();
  void SetForceLocalPlayerNotReadyStatus();
  void ChangeLocalPlayerTeam();
  void UpdatePlayerTeamInPanelLobbyCustom();
  /// Name, team and ready flag of a player of the local lobby; (none, -1, false) for anybody else.
  LobbyPlayerView GetPlayerData(const std::string& playerId) const;
  std::vector<std::pair<std::string, uint8_t>> GetArrayTupple_PlayerId_PlayerEmpireIdSelected() const;
  void SetupLobbySceneVisuation();
  void RemoveLocalPlayerFromActualLobby();
  void ResetCameraWhenLobbyIsDeletedByRemotePlayer();

  // The hand-over of the battle's server to the guests, through the lobby's data. Only the host writes them.
  Task<> SetupSearchingServerBattleModeCustom();
  /// Whether the guests were told, after a few tries.
  Task<bool> SetupServerAllocatedBattleModeCustom(std::string address, uint16_t port);
  /// Whether the record is idle again and the lobby open, after a few tries; false without a hosted lobby.
  Task<bool> CleanServerAllocatedBattleModeCustom();
  /// The hand-over record of the local lobby; idle outside one.
  WrapperBattleModeCustomServerData ActualServerData() const {
    return refLobbyActual ? ServerDataOf(*refLobbyActual) : WrapperBattleModeCustomServerData();
  }

 private:
  void OnKept() override;
  void OnUpdate() override;
  void OnSceneLoaded(Scene& scene);
  void SetupDictionaryLobbyData();
  void BuildLocalPlayerData();
  /// Keeps the newer of the cached lobby and `lobby`.
  void Cache(const Lobby& lobby);
  /// After a create, join, leave or deletion: the next invitation carries no password of an earlier lobby.
  void LeftLobby();
  /// Shows a lobby service's refusal as the operation's message.
  void Report(std::string_view operation, const std::string& reason) const;
  Task<bool> WriteServerData(WrapperBattleModeCustomServerData record, std::optional<bool> locked,
                             std::string operation);

  void SuscribeToLobbyEvents(const Lobby& lobby);
  void UnsuscribeFromEvents(const std::string& playerId);
  void OnLobbyEvent(const Node& data);
  void OnLobbyChanged(const Lobby& lobby);
  void OnPlayerJoined(const std::vector<LobbyPlayer>& joined);
  void OnPlayerDataChanged(uint64_t version, uint8_t playerIndex, const LobbyData& changes);
  void OnLobbyDeleted();
  void OnLobbyKicked();
  /// The stream may have lost events: the lobby is looked at afresh.
  Task<> OnLobbyEventConnectionStateChanged();

  Sequence CouRefreshLobbies();
  Sequence CouSendHearBeat();
  Sequence CouUpdateLocalPlayerData();

  Ref<CameraMovementMainScreen> refCameraMovementMainScreenLobbyCustom;
  LobbyQueryFilter lobbiesQueryFilter{"AvailableSlots", "GE", "0"};  ///< every lobby, the full ones too
  std::vector<LobbyQueryFilter> listLobbiesQueryFilter;
  LobbyQuery queryLobbiesOptions;
  LobbyData dictionaryKeyLocalPlayerData_PlayerDataObject;
  LobbyData dictionaryKeyLobbyData_DataObject;
  /// The lobby whose events are heard, which the push channel brings; empty when none is.
  std::string refILobbyEvents;

  AUTHORED(LobbiesManager, Persistent, (timeRateToRefreshLobbies, timeRateRestrictionToRefreshLobbies))
};

}  // namespace varnokast
