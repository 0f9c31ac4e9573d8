/*
 * Drives the panels around a custom lobby: the rows of players, the choice of map and the friends
 * to invite. Rows hold only ids and ask LobbiesManager for names and teams. The chosen map is kept
 * as an id in PlayerDataFromLobby: a map tile passes it to PanelConfigureLobbyCustom, which stores
 * it and reads it back to show name and picture. LobbiesManager, PlayerDataFromLobby and the map
 * dictionary must exist before the panels run, while the sound manager, message panel and team
 * colours may be absent.
 */
#include "game/social/lobbies/panel_configure_lobby_custom.h"

#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/social/friends/friends_lists.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "game/social/party/friends_messages.h"
#include "game/world/map/dictionary_so_nature_map_data.h"
#include "game/world/minimap/nature_map_texture_generator.h"
#include "game/world/team_color.h"
#include "platform/render/texture.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

// Without a message panel the text is dropped and the caller's action still goes on.
void TellHost(const LocalizedText& text) {
  if (PanelTextMessageToPlayer::Instance) PanelTextMessageToPlayer::Instance->SetMessageToPlayer(text.Get());
}

/// The map's picture with its town centres, made once a map and run.
Sprite PictureOf(const SONatureMapData& map) {
  static PerRuntime<std::map<const SONatureMapData*, Sprite>> pictures;
  // The first request inserts an empty sprite, whose kind None marks the picture as not made yet.
  // The key is the record's address, so a map must be passed as the same object each time to find
  // its picture again.
  Sprite& picture = (*pictures)[&map];
  if (picture.kind == Sprite::Kind::None) {
    const Image image = NatureMapTextureGenerator::GenerateNatureMapTexture(map, true);
    auto texture = std::make_shared<Texture>(image.size, TextureFilter::Nearest);
    texture->Upload({}, image.size, image.rgba);
    picture = Sprite::OfTexture(std::move(texture));
  }
  return picture;
}

}  // namespace

// A row of players.

void PlayerInLobbyList::SetupPlayer(const std::string& player, const std::string& host) {
  playerId = player;
  playerIdHost = host;
  // The name is read once here, unlike the team, which is read at each update.
  if (textPlayerName) textPlayerName->SetPlainText(LobbiesManager::Instance->GetPlayerData(player).name);
  SetPlayerJoined(true);
}

// A row that is already free may be cleaned again, as OnEnable does to put its text and buttons
// back.
void PlayerInLobbyList::CleanSlot() {
  playerId.clear();
  playerIdHost.clear();
  if (textPlayerName) textPlayerName->SetText(localizedStringSlotAvaible);
  if (imageIsReadyStatus) imageIsReadyStatus->SetActive(false);
  if (imageNoReadyStatus) imageNoReadyStatus->SetActive(false);
  SetPlayerJoined(false);
}

void PlayerInLobbyList::SetPlayerJoined(bool joined) {
  if (goContainerButtonsPlayerJoined) goContainerButtonsPlayerJoined->SetActive(joined);
  if (goContainerButtonsPlayerSlotAvailable) goContainerButtonsPlayerSlotAvailable->SetActive(!joined);
  // The flag starts hidden for a joined player too, so a reused row does not show the last
  // player's flag. The next update brings it up once a valid team is known.
  if (imageFlagTeam) imageFlagTeam->GetObject().SetActive(false);
}

void PlayerInLobbyList::OnUpdate() {
  if (!SlotAvailable()) SetPlayerTeam();
}

void PlayerInLobbyList::SetPlayerTeam() {
  if (!imageFlagTeam) return;
  const int team = LobbiesManager::Instance->GetPlayerData(playerId).team;
  // A missing team reads as -1 and must be caught here, because the casts below would turn it into
  // 255.
  const bool flagged = team >= 0 && TeamColor::Instance;
  imageFlagTeam->GetObject().SetActive(flagged);
  if (!flagged) return;
  imageFlagTeam->sprite = TeamColor::Instance->GetTeamSpriteFlag(static_cast<uint8_t>(team));
  imageFlagTeam->color = TeamColor::Instance->GetTeamColor(static_cast<uint8_t>(team));
}

void PlayerInLobbyList::OnButtonExpulseFromLobby() {
  if (SlotAvailable()) return;
  if (playerId == playerIdHost) {
    if (CanvasSoundManager::Instance) CanvasSoundManager::Instance->PlaySoundWrong();
    return TellHost(localizedStringCantKickPlayerOwnerLobby);
  }
  TellHost(localizedStringKickPlayer);
  // RemovePlayer takes the id by reference and ends in CleanSlot, which clears playerId, so a copy
  // keeps the id intact through both calls.
  const std::string kicked = playerId;
  // Nothing here waits for the removal to finish; the row is freed right after it is asked for.
  LobbiesManager::Instance->RemovePlayerIdFromActualLobby(kicked);
  if (PanelConfigureLobbyCustom::Instance) PanelConfigureLobbyCustom::Instance->RemovePlayer(kicked);
}

// The host's settings.

void PanelConfigureLobbyCustom::AddPlayer(const std::string& playerId, const std::string& hostId) {
  // The first free row is taken, and with none free the player is not shown. The rows are not
  // searched for the id, so a caller must not add somebody who already has one.
  for (const Ref<PlayerInLobbyList>& row : arrayPlayerInLobbyLists) {
    if (row->SlotAvailable()) return row->SetupPlayer(playerId, hostId);
  }
}

void PanelConfigureLobbyCustom::RemovePlayer(const std::string& playerId) {
  for (const Ref<PlayerInLobbyList>& row : arrayPlayerInLobbyLists) {
    if (row->PlayerId() == playerId) return row->CleanSlot();
  }
}

void PanelConfigureLobbyCustom::CleanAllPlayers() {
  for (const Ref<PlayerInLobbyList>& row : arrayPlayerInLobbyLists) row->CleanSlot();
}

/// The rows are written while the panel is closed too; once open they show what they hold.
void PanelConfigureLobbyCustom::OnEnable() {
  for (const Ref<PlayerInLobbyList>& row : arrayPlayerInLobbyLists) {
    row->SlotAvailable() ? row->CleanSlot() : row->SetupPlayer(row->PlayerId(), row->HostId());
  }
  SetupValuesUIOfMapSelect();
}

void PanelConfigureLobbyCustom::SelectMap(uint16_t mapId) {
  // The id is stored without comparing the map's seats with the players in the lobby.
  PlayerDataFromLobby::Instance->IdSoNatureMapSelectedToCustom = mapId;
  SetupValuesUIOfMapSelect();
}

void PanelConfigureLobbyCustom::SetupValuesUIOfMapSelect() {
  const uint16_t chosen = PlayerDataFromLobby::Instance->IdSoNatureMapSelectedToCustom;
  // A null map stands for the random choice: its text replaces the name and the picture is hidden.
  const Ref<SONatureMapData> map =
      chosen == kNoNatureMapId ? nullptr : DictionarySoNatureMapData::Instance->GetSoNatureMapFromId(chosen);
  if (textMapNameSelected)
    map ? textMapNameSelected->SetPlainText(map->mapName) : textMapNameSelected->SetText(localizedStringRandomMap);
  if (imageMapIconSelected) {
    imageMapIconSelected->GetObject().SetActive(static_cast<bool>(map));
    if (map) {
      // The map's own icon comes first; a picture is generated only where there is none.
      imageMapIconSelected->sprite = map->mapIcon.kind == Sprite::Kind::None ? PictureOf(*map) : map->mapIcon;
      imageMapIconSelected->color = kWhite;
    }
  }
}

void PanelConfigureLobbyCustom::OnButtonSelectMap() { PanelSelectMapLobbyCustom::Instance->OpenPanel(); }

// The maps.

void PanelSelectMapLobbyCustom::OnEnable() {
  const DictionarySoNatureMapData& maps = *DictionarySoNatureMapData::Instance;
  const std::pair<const Ref<SceneObject>*, const DictionarySoNatureMapData::Maps*> lists[] = {
      {&transformContainerMapsFor2Players, &maps.arraySoNatureMapFor2Players},
      {&transformContainerMapsFor3Players, &maps.arraySoNatureMapFor3Players},
      {&transformContainerMapsFor4Players, &maps.arraySoNatureMapFor4Players}};
  for (const auto& [container, records] : lists) {
    // A container that has children counts as filled, so opening the panel again makes no second
    // set of tiles. An object placed there beforehand would keep its maps from being listed.
    if (!*container || !(*container)->Children().empty()) continue;
    for (const Ref<SONatureMapData>& map : *records) {
      if (map) Instantiate(prefabPanelMapSelectable, {.parent = *container, .active = true}).Setup(map);
    }
  }
}

void PanelMapSelectable::Setup(Ref<SONatureMapData> map) {
  soNatureMapData = std::move(map);
  if (textMapName) textMapName->SetPlainText(soNatureMapData->mapName);
}

void PanelMapSelectable::OnUpdate() {
  // The picture is made at an update instead of in Setup, and only while the image has no sprite,
  // so the work is done once a tile. A sprite set beforehand would stay in its place.
  if (imageMapIcon && soNatureMapData && imageMapIcon->sprite.kind == Sprite::Kind::None) {
    imageMapIcon->sprite = PictureOf(*soNatureMapData);
  }
}

void PanelMapSelectable::SelectMap() {
  // Further presses are ignored while the punch plays, so one choice starts one animation and one
  // closing.
  if (playingAnimation || !soNatureMapData) return;
  // The choice is stored before the animation starts and does not depend on its end.
  PanelConfigureLobbyCustom::Instance->SelectMap(soNatureMapData->id);
  playingAnimation = true;
  StartSequence(CouPunchThenClose());
}

Sequence PanelMapSelectable::CouPunchThenClose() {
  // Waiting for the punch to end lets the player see it before the panel closes.
  co_await PunchScale(GetObject(), 0.1f, 0.15f, 3, 1);
  ClosePanelSelectMapLobbyCustom();
}

void PanelMapSelectable::ClosePanelSelectMapLobbyCustom() {
  // The tiles outlast the closing, so the flag has to be cleared for this one to answer at the
  // next opening.
  playingAnimation = false;
  PanelSelectMapLobbyCustom::Instance->ClosePanel();
}

// Invitations.

Sequence PanelFriendsListToInviteToLobbyCustom::CouFillPanelFriendList() {
  if (!FriendsList::Instance) co_return;
  for (const Member& member : FriendsList::Instance->GetAllFriends()) {
    // Rows are kept by member id between runs, so a friend who is already listed gets a new status
    // picture instead of a second row.
    if (const Ref<ListItemFriendToInviteToLobby>* row =
            dictionaryMember_ListItemFriendToInviteToLobby.Find(member.id)) {
      (*row)->UpdatePlayerVisibility(member.presence.availability);
    } else {
      ListItemFriendToInviteToLobby& made =
          Instantiate(prefabItemToInviteToLobby, {.parent = transformContainer, .active = true});
      made.Setup(member);
      dictionaryMember_ListItemFriendToInviteToLobby.insert(member.id, made);
    }
    // One friend is handled each frame, which spreads the cost of making rows: 30 friends take 30
    // frames.
    co_await NextFrame();
  }
}

void ListItemFriendToInviteToLobby::Setup(const Member& member) {
  refMember = member;
  if (textFriendName) textFriendName->SetPlainText(member.profileName);
  UpdatePlayerVisibility(member.presence.availability);
  if (buttonInviteToLobbyCustom)
    buttonInviteToLobbyCustom->SetActive(member.presence.availability == Availability::Online);
}

void ListItemFriendToInviteToLobby::UpdatePlayerVisibility(Availability availability) {
  const auto index = static_cast<size_t>(availability);
  // The availability's number is the index of its picture, so the sprites must stand in the order
  // of the enum. A value past the end keeps the picture shown before.
  if (imageConectionStatus && index < arraySpritesConnectionStatus.size()) {
    imageConectionStatus->sprite = arraySpritesConnectionStatus[index];
  }
}

void ListItemFriendToInviteToLobby::ButtonInviteToLobbyCustom() {
  const LobbiesManager& lobbies = *LobbiesManager::Instance;
  // Guests may invite as well as the host, since InLobby holds for created and joined lobbies
  // alike.
  if (!lobbies.InLobby()) return;
  FriendsMessages::Instance->SendInviteToLobbyCustom(refMember.id, lobbies.ActualLobbyId(),
                                                     lobbies.PasswordLobbyCreated);
}

}  // namespace varnokast
