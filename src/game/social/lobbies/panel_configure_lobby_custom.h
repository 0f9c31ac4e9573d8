#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/base/ordered.h"
#include "platform/localization/localized_text.h"
#include "platform/online/protocol/friends.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class SONatureMapData;
class UiImage;
class UiText;

/// One row of the host's list of players, with the button that sends the player away.
class PlayerInLobbyList : public Component {
 public:
  Ref<UiText> textPlayerName;
  Ref<SceneObject> imageIsReadyStatus;
  Ref<SceneObject> imageNoReadyStatus;
  Ref<UiImage> imageFlagTeam;
  Ref<SceneObject> goContainerButtonsPlayerJoined;
  Ref<SceneObject> goContainerButtonsPlayerSlotAvailable;
  LocalizedText localizedStringSlotAvaible{"lobbies.seat_free"};
  LocalizedText localizedStringKickPlayer{"lobbies.kicked"};
  LocalizedText localizedStringCantKickPlayerOwnerLobby{"lobbies.cant_kick_host"};

  bool SlotAvailable() const { return playerId.empty(); }
  const std::string& PlayerId() const { return playerId; }
  const std::string& HostId() const { return playerIdHost; }
  void SetupPlayer(const std::string& player, const std::string& host);
  void CleanSlot();
  void SetPlayerJoined(bool joined);
  void SetPlayerTeam();
  void OnButtonExpulseFromLobby();

 private:
  void OnUpdate() override;

  std::string playerId;
  std::string playerIdHost;

  AUTHORED(PlayerInLobbyList, Component,
           (textPlayerName, imageIsReadyStatus, imageNoReadyStatus, imageFlagTeam, goContainerButtonsPlayerJoined,
            goContainerButtonsPlayerSlotAvailable, localizedStringSlotAvaible, localizedStringKickPlayer,
            localizedStringCantKickPlayerOwnerLobby, OnButtonExpulseFromLobby))
};

/// The host's settings of his lobby: its players and the map of the coming battle.
class PanelConfigureLobbyCustom : public PanelUI<PanelConfigureLobbyCustom> {
 public:
  Ref<UiText> textMapNameSelected;
  Ref<UiImage> imageMapIconSelected;
  std::vector<Ref<PlayerInLobbyList>> arrayPlayerInLobbyLists;
  LocalizedText localizedStringRandomMap{"lobbies.random_map"};

  void AddPlayer(const std::string& playerId, const std::string& hostId);
  void RemovePlayer(const std::string& playerId);
  void CleanAllPlayers();
  void SelectMap(uint16_t mapId);
  void SetupValuesUIOfMapSelect();
  void OnButtonSelectMap();

 private:
  void OnEnable() override;

  AUTHORED(PanelConfigureLobbyCustom, PanelUI,
           (textMapNameSelected, imageMapIconSelected, arrayPlayerInLobbyLists, localizedStringRandomMap,
            OnButtonSelectMap))
};

/// One map that the host may choose, with its picture.
class PanelMapSelectable : public Component {
 public:
  Ref<UiText> textMapName;
  Ref<UiImage> imageMapIcon;

  void Setup(Ref<SONatureMapData> map);
  void SelectMap();
  void ClosePanelSelectMapLobbyCustom();

 private:
  void OnUpdate() override;
  Sequence CouPunchThenClose();

  Ref<SONatureMapData> soNatureMapData;
  bool playingAnimation = false;

  AUTHORED(PanelMapSelectable, Component, (textMapName, imageMapIcon, SelectMap))
};

/// The maps by the number of players they take. The battle is played on one for as many players as the lobby has
/// when it starts, so each list says how many it is for.
class PanelSelectMapLobbyCustom : public PanelUI<PanelSelectMapLobbyCustom> {
 public:
  Ref<SceneObject> transformContainerMapsFor2Players;
  Ref<SceneObject> transformContainerMapsFor3Players;
  Ref<SceneObject> transformContainerMapsFor4Players;
  Ref<PanelMapSelectable> prefabPanelMapSelectable;

  void OnButtonBack() { ClosePanel(); }

 private:
  void OnEnable() override;

  AUTHORED(PanelSelectMapLobbyCustom, PanelUI,
           (transformContainerMapsFor2Players, transformContainerMapsFor3Players, transformContainerMapsFor4Players,
            prefabPanelMapSelectable, OnButtonBack))
};

/// A friend who may be invited to the lobby.
class ListItemFriendToInviteToLobby : public Component {
 public:
  Ref<UiText> textFriendName;
  Ref<UiImage> imageConectionStatus;
  std::vector<Sprite> arraySpritesConnectionStatus;  ///< by availability
  Ref<SceneObject> buttonInviteToLobbyCustom;

  void Setup(const Member& member);
  void UpdatePlayerVisibility(Availability availability);
  void ButtonInviteToLobbyCustom();

 private:
  Member refMember;

  AUTHORED(ListItemFriendToInviteToLobby, Component,
           (textFriendName, imageConectionStatus, arraySpritesConnectionStatus, buttonInviteToLobbyCustom,
            ButtonInviteToLobbyCustom))
};

/// The friends whom a player in a lobby may invite to it: those online when the list was first shown.
class PanelFriendsListToInviteToLobbyCustom : public Component {
 public:
  Ref<SceneObject> transformContainer;
  Ref<ListItemFriendToInviteToLobby> prefabItemToInviteToLobby;

 private:
  void OnEnable() override { StartSequence(CouFillPanelFriendList()); }
  Sequence CouFillPanelFriendList();

  OrderedMap<std::string, Ref<ListItemFriendToInviteToLobby>> dictionaryMember_ListItemFriendToInviteToLobby;

  AUTHORED(PanelFriendsListToInviteToLobbyCustom, Component, (transformContainer, prefabItemToInviteToLobby))
};

}  // namespace varnokast
