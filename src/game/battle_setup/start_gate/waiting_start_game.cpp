#include "game/battle_setup/start_gate/waiting_start_game.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/battle_setup/players/battle_team_builder.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/players/dictionary_player_cloud_data_server_side.h"
#include "game/battle_setup/preparation/setup_scene_battle_preparation.h"
#include "game/battle_setup/server/dedicated_server.h"
#include "game/battle_setup/start_gate/start_panels.h"
#include "game/core/panels/message_panels.h"
#include "game/modes/outcome/battle_winner.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/world/map/dictionary_so_nature_map_data.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/net/network_server.h"

namespace varnokast {

void WaitingStartGame::OnServerStart() {
  *ActualPlayerBotIdCountConnected = 0;
  StartSequence(CouRunGate());
}

Sequence WaitingStartGame::CouRunGate() {
  DedicatedServer* const dedicated = DedicatedServer::Current();
  if (dedicated) {
    co_await CouWaitForPlayers();
  } else {
    co_await Until([this] { return AllPlayersAreConnected(); });
  }
  closed = true;
  BattleTeamBuilder::Instance->KeepOnlyPlayersWhoCame();

  if (dedicated) {
    if (!CanBePlayedOnline()) {
      RpcSendMessageLeftPlayersToStartBattle();
      // A battle that nobody came to frees its place for others at once.
      dedicated->StopServerRunning(!hashSetPlayerIdReady.empty());
      co_return;
    }
    quantityPlayersToStartGame = static_cast<uint8_t>(hashSetPlayerIdReady.size());
    for (const std::string& login : hashSetPlayerIdReady) BattleWinner::Instance->AddPlayerIdToBattle(login);
    DictionaryPlayerCloudDataServerSide::Instance->LoadAllPlayersCloudData();
  }
  RpcSetupAllPlayersToStartGame(GetSoNatureMapIdRelativeToBattleMode());
  DictionarySOEmpiresBattle::Instance->RpcSetupAllSOEmpireInActualBattle();

  co_await CouWaitForReports(dedicated != nullptr);
  started.Set(true);
}

/// Online, a phone that never reports would hold everybody at the gate, so the battle starts without it once the others
/// have had the preparation and the count-down, and as long again. The phone that hosts a battle always reports.
Sequence WaitingStartGame::CouWaitForReports(bool online) {
  const float startBy = Time::Now() + 2 * timeLimitToConnectAllPlayers;
  co_await Until([&] { return EveryPlayerHasLoadedOrLeft() || (online && Time::Now() >= startBy); });
  if (EveryPlayerHasLoadedOrLeft()) co_return;
  for (const std::string& login : hashSetPlayerIdReady) {
    if (!playersThatLoadSceneBattleMode.contains(login)) LogWarning("The battle starts before {} has loaded it", login);
  }
}

/// The time limit runs from the first join, because matched phones are still polling and loading before that.
Sequence WaitingStartGame::CouWaitForPlayers() {
  // The first of a match's phones comes within 3 s of the start on a busy machine: it polls every 2 s, fetches its
  // ticket and loads. This leaves it more than twice that; a server that nobody comes to holds a place that others
  // wait for.
  constexpr float kSecondsForAnyoneToCome = 8;
  const bool givesUp =
      BattlePlayModeConfiguration::Instance->refServerJsonConfiguration.enableDisconnectServerIfAllPlayersNoConnect;
  const float giveUpAt = Time::Now() + kSecondsForAnyoneToCome;
  co_await Until([&] { return !hashSetPlayerIdReady.empty() || (givesUp && Time::Now() >= giveUpAt); });
  const float closeAt = Time::Now() + timeLimitToConnectAllPlayers;
  co_await Until([&] { return hashSetPlayerIdReady.empty() || AllPlayersAreConnected() || Time::Now() >= closeAt; });
}

/// A custom battle learns its number of players, and its map, only from its host.
bool WaitingStartGame::CanBePlayedOnline() const {
  return quantityPlayersToStartGame != kUnknownQuantity && BattleTeamBuilder::Instance->QuantityTeamsCreated() >= 2;
}

uint16_t WaitingStartGame::GetSoNatureMapIdRelativeToBattleMode() const {
  const DictionarySoNatureMapData& maps = *DictionarySoNatureMapData::Instance;
  switch (BattlePlayModeConfiguration::Instance->GetBattleMode()) {
    case BattleMode::Battle1vs1:
      return maps.GetRandomMapFor2Players();
    case BattleMode::Battle2vs2:
    case BattleMode::BattlePvpAll:
      return maps.GetRandomMapFor4Players();
    case BattleMode::BattleRoyal:
      return maps.GetRandomMapBattleRoyal();
    case BattleMode::BattleCustom:
      return IdSoNatureMapSelected;
    default:
      return kNoNatureMapId;
  }
}

bool WaitingStartGame::EveryPlayerHasLoadedOrLeft() const {
  return std::ranges::all_of(NetworkServer::Current().Clients(), [this](Connection client) {
    const PlayerObjects* player = DictionaryConnectionPlayers::Instance->PlayerOf(client);
    return !player || playersThatLoadSceneBattleMode.contains(player->PlayerIdLogin);
  });
}

void WaitingStartGame::CountLoaded(Connection caller) {
  if (const PlayerObjects* player = DictionaryConnectionPlayers::Instance->PlayerOf(caller)) {
    playersThatLoadSceneBattleMode.insert(player->PlayerIdLogin);
  }
}

void WaitingStartGame::BuildMap(uint16_t mapId) {
  IdSoNatureMapSelected = mapId;
  if (const Ref<SONatureMapData> map = DictionarySoNatureMapData::Instance->GetSoNatureMapFromId(mapId)) {
    GridmapResources::Instance->soNatureMapData = map;
    GridmapResources::Instance->GenerateResources();
    GridmapNatureDecoration::Instance->soNatureMapData = map;
    GridmapNatureDecoration::Instance->GenerateNatureDecoration();
  }
  if (!PlayerDataFromLobby::Instance->BattleModeSelectedIsSpectator()) StartSequence(WaitAllPlayersToStartGame());
}

Sequence WaitingStartGame::WaitAllPlayersToStartGame() {
  co_await Until([] { return DictionarySOEmpiresBattle::Instance->AllDictionarySOEmpiresSetup(); });
  OnAllDictionariesSetup.Raise();
  if (!IsClient()) co_return;

  const BattleMode mode = BattlePlayModeConfiguration::Instance->GetBattleMode();
  if (mode == BattleMode::BattleModePainterMap) {
    started.Set(true);
    SetupSceneBattlePreparation::Instance->DisableFog();
    co_return;
  }
  if (mode != BattleMode::BattleCampaign) co_await CouCountDown();
  RpcClientFinishLoadBattleModeScene();
}

Sequence WaitingStartGame::CouCountDown() {
  co_await Milliseconds(1000 * RoundToInt(timeLimitToConnectAllPlayers - timeToSecondsStartGame));
  const Ref<PanelCountDown> panel = PanelCountDown::Instance;
  if (!panel) co_return;
  panel->OpenPanel();
  panel->SetText(timeToSecondsStartGame);
  for (int secondsLeft = timeToSecondsStartGame - 1; secondsLeft >= 0; --secondsLeft) {
    co_await Milliseconds(1000);
    panel->SetText(secondsLeft);
  }
  panel->ClosePanel();
}

void WaitingStartGame::ShowMissingPlayers() {
  PanelInformation::Instance->ShowInformation(localizedStringPlayersMissing.Get());
}

}  // namespace varnokast
