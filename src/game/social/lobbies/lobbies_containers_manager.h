#pragma once

#include "game/core/scriptable_value.h"
#include "platform/base/curve.h"
#include "platform/base/ordered.h"
#include "platform/localization/localized_text.h"
#include "platform/online/protocol/lobbies.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace varnokast {

class Collider;
class UiGroup;
class UiImage;
class UiText;
struct Finger;

/// One seat of a lobby table: the seated player's captain stands on it, under a label with his name, team and
/// readiness. The seat's object holds the label as its first child and the figure as its second.
class PlayerRepresentationInLobby : public Component {
 public:
  Ref<SceneObject> canvasInfo;
  Ref<UiText> textPlayerNameInCanvas;
  Ref<UiImage> imagePlayerTeamInCanvas;
  Ref<UiImage> imagePlayerIsReadyStatusInCanvas;
  Ref<UiImage> imagePlayerNoReadyStatusInCanvas;
  int PlayerTeamId = -1;  ///< -1 for an empty seat

  bool PlayerSetted() const { return !playerId.empty(); }
  const std::string& PlayerId() const { return playerId; }
  void SetupPlayer(const LobbyPlayer& player);
  void RemovePlayer();
  /// The figure is made once a sitting: a later change of empire is not shown.
  void CreateUnitCaptainRepresentation();

 private:
  void OnUpdate() override;
  void ShowLabel();

  std::string playerId;
  LobbyPlayer refPlayer;

  AUTHORED(PlayerRepresentationInLobby, Component,
           (canvasInfo, textPlayerNameInCanvas, imagePlayerTeamInCanvas, imagePlayerIsReadyStatusInCanvas,
            imagePlayerNoReadyStatusInCanvas))
};

/// One table of the room, which shows one listed lobby and seats its players.
class ContainerPlayersInLobby : public Component {
 public:
  Ref<SceneObject> goMapOverTable;
  std::vector<Ref<PlayerRepresentationInLobby>> arrayPlayerRepresentationInLobby;
  Ref<SceneObject> transformCanvasLobbyInfo;
  Curve acTransparencyDistanceToCamera;
  float distanceToStartTransparency = 6;  ///< metres
  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  Ref<UiGroup> canvasGroup;
  Ref<UiText> textLobbyNameAndQuantityPlayers;
  Ref<SceneObject> goFriendInLobby;
  Ref<SceneObject> goLobbyHasPassword;
  LocalizedText localizedStringLobbyEmpty{"lobbies.table_free"};

  const Lobby* RefLobbyForThisContainer() const {
    return refLobbyForThisContainer ? &*refLobbyForThisContainer : nullptr;
  }
  std::string LobbyName() const { return refLobbyForThisContainer ? refLobbyForThisContainer->name : std::string(); }
  std::string LobbyIdForThisContainer() const {
    return refLobbyForThisContainer ? refLobbyForThisContainer->id : std::string();
  }
  bool LobbyHasPasword() const { return refLobbyForThisContainer && refLobbyForThisContainer->hasPassword; }
  const std::vector<Ref<PlayerRepresentationInLobby>>& ArrayPlayerRepresentationInLobby() const {
    return arrayPlayerRepresentationInLobby;
  }

  /// None frees the table.
  void UpdateLobbyReference(const Lobby* lobby);
  void AddPlayer(const LobbyPlayer& player);
  void RemovePlayer(const std::string& playerId);
  void RemoveLobby();
  void CleanUpAllPlayersJoined();
  void UpdateLobbyInfoInUI();
  int GetQuantityTeamsInLobby() const;
  /// Whether every seated player but one, the host who asks, is ready.
  bool GetIfAllRemotePlayersAreReady() const;
  uint8_t QuantityPlayerInLobby() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void ShowMapOverTable();
  bool ShowsLocalLobby() const;

  std::vector<Ref<PlayerRepresentationInLobby>> listPlayerRepresentationInLobbyAvailable;
  OrderedMap<std::string, Ref<PlayerRepresentationInLobby>> dictionaryPlayerId_PlayerRepresentationInLobby;
  std::optional<Lobby> refLobbyForThisContainer;

  AUTHORED(ContainerPlayersInLobby, Component,
           (goMapOverTable, arrayPlayerRepresentationInLobby, transformCanvasLobbyInfo, acTransparencyDistanceToCamera,
            distanceToStartTransparency, svActualCameraPositionTarget, canvasGroup, textLobbyNameAndQuantityPlayers,
            goFriendInLobby, goLobbyHasPassword, localizedStringLobbyEmpty))
};

/// The room's tables, and which lobby each one shows. There are more tables than a list holds lobbies; where they
/// run short all the same, the player's own lobby keeps one and the others go unshown.
class LobbiesContainersManager : public Component {
 public:
  static inline Published<LobbiesContainersManager> Instance;

  std::vector<Ref<ContainerPlayersInLobby>> arrayPosibleTablesWithPlayers;

  Ref<ContainerPlayersInLobby> ActualLobbyContainerLocalPlayer() const;
  void CreateAllLobbiesContainers(const std::vector<Lobby>& lobbies);
  void UpdateLobbiesAddedAndRemoved(const std::vector<Lobby>& lobbies);
  void AddNewLobbyCreated(const Lobby& lobby);
  /// Shows the lobby anew at its table, or gives it one.
  void InmediatlyRefreshLobby(const Lobby& lobby);
  void DeleteLobbyContainer(const std::string& lobbyId);
  void RemovePlayerFromLobbyContainer(const std::string& lobbyId, const std::string& playerId);
  Ref<ContainerPlayersInLobby> TableOf(const std::string& lobbyId) const;

 private:
  void OnCreate() override { Instance = this; }
  /// A free table, else, for the player's own lobby, one taken from another lobby.
  Ref<ContainerPlayersInLobby> TakeTable(const Lobby& lobby);

  std::vector<Ref<ContainerPlayersInLobby>> listTableWithPlayersAvailables;
  OrderedMap<std::string, Ref<ContainerPlayersInLobby>> dictionaryLobbyId_ContainerPlayersInLobby;

  AUTHORED(LobbiesContainersManager, Component, (arrayPosibleTablesWithPlayers))
};

/// Outside a lobby, a tap on a table brings the camera over it; the table under the camera is the selected one.
class InteractionWithLobbyTables : public Component {
 public:
  static inline Published<InteractionWithLobbyTables> Instance;

  LayerMask layerMaskInteractable;
  Ref<ScriptableValueVector3> svActualCameraPositionTarget;

  Ref<SceneObject> ActualGoInteractableInCollision() const { return actualGoInteractableInCollision; }

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnFingerTap(const Finger& finger);

  Ref<SceneObject> actualGoInteractableInCollision;
  std::array<Collider*, 5> arrayCollidersResults{};

  AUTHORED(InteractionWithLobbyTables, Component, (layerMaskInteractable, svActualCameraPositionTarget))
};

}  // namespace varnokast
