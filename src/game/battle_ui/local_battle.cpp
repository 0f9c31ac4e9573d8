/*
 * Gives the HUD's controls short ways to the battle's registries, the local player's colour, the
 * click sound and the message panel. Two things depend on whether the battle is online, the
 * registry channel to hear and the test for an open link, and both are chosen here from
 * GameIsOnline.
 */
#include "game/battle_ui/local_battle.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/team_color.h"
#include "platform/net/network_client.h"
#include "platform/net/network_server.h"
#include "platform/ui/ui_image.h"

namespace varnokast {
namespace {

Ref<ScriptableEventUshort> ChannelOf(RegistryWatch::Change change) {
  // Read when a watch starts, so the mode must be settled by then: a running watch does not change
  // channels.
  const bool online = GameIsOnline::Instance->isOnline;
  if (change == RegistryWatch::Change::BuildingRemoved) {
    const auto& buildings = *DictionaryBuildingsNetworkSyncronized::Instance;
    return online ? buildings.seBuildingIdRemovedInClient : buildings.seBuildingIdRemovedInServer;
  }
  const auto& units = *DictionaryUnitsNetworkSyncronized::Instance;
  if (change == RegistryWatch::Change::UnitAdded) {
    return online ? units.seUnitBattleIdAddedInClient : units.seUnitBattleIdAddedInServer;
  }
  // UnitRemoved is what remains here. A new kind of Change would also end up on this line unless
  // it gets a branch above.
  return online ? units.seUnitBattleIdRemovedInClient : units.seUnitBattleIdRemovedInServer;
}

}  // namespace

Ref<Unit> FindUnit(uint16_t battleId) { return (*DictionaryUnitsNetworkSyncronized::Instance)[battleId]; }

Ref<Building> FindBuilding(uint16_t battleId) { return (*DictionaryBuildingsNetworkSyncronized::Instance)[battleId]; }

UnitBehaviourType KindOf(const Unit& unit) { return unit.SoUnitBattle().unitBehaviourType; }

Color LocalTeamColor() {
  return TeamColor::Instance->GetTeamColorOfPlayerIdLogin(DictionaryConnectionPlayers::LocalPlayerIdLogin());
}

void ShowOwnPortrait(UiImage& image, const Sprite& portrait) {
  image.sprite = portrait;
  image.teamColor = LocalTeamColor();
}

bool BattleLinkIsOpen() {
  return GameIsOnline::Instance->isOnline ? NetworkClient::Current().IsStarted() : NetworkServer::Current().IsServing();
}

// Pair each Start with a Stop: a second Start overwrites both fields, and Stop could then no
// longer reach the earlier subscription.
void RegistryWatch::Start(Change change, Listener<uint16_t> next) {
  // Kept rather than chosen again in Stop, which so leaves the channel that was joined even if
  // isOnline has changed since.
  channel = ChannelOf(change);
  listener = std::move(next);
  channel->Subscribe(listener);
}

void RegistryWatch::Stop() {
  // Without an earlier Start there is no channel, and nothing happens.
  if (channel) channel->Unsubscribe(listener);
}

void PlayClick() { CanvasSoundManager::Instance->PlaySoundClick(); }

void TellPlayer(std::string message) { PanelTextMessageToPlayer::Instance->SetMessageToPlayer(std::move(message)); }

}  // namespace varnokast
