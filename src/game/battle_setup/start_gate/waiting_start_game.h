#pragma once

#include "game/world/map/so_nature_map_data.h"
#include "platform/localization/localized_text.h"
#include "platform/net/remote_call.h"
#include "platform/net/synced.h"

namespace varnokast {

/// The start gate. It waits for the players, has every peer build the map and the catalogues, lets the phones count
/// down, and then raises the one flag that says that the battle has started.
class WaitingStartGame : public NetworkBehaviour {
 public:
  static constexpr int kCreationOrder = -50;
  static constexpr uint8_t kUnknownQuantity = 255;
  static inline Published<WaitingStartGame> Instance;
  /// How many have joined a battle that the phone hosts, the human included.
  static inline PerRuntime<uint8_t> ActualPlayerBotIdCountConnected;

  uint8_t quantityPlayersToStartGame = kUnknownQuantity;
  uint16_t IdSoNatureMapSelected = kNoNatureMapId;
  float timeLimitToConnectAllPlayers = 10;  ///< seconds from the first join; also the length of the preparation
  uint8_t timeToSecondsStartGame = 3;
  /// Raised when this peer's catalogues are complete. Not on a spectator's phone.
  Event<> OnAllDictionariesSetup;

  ObserversCall<uint16_t> RpcSetupAllPlayersToStartGame{
      this, &WaitingStartGame::BuildMap, {.kept = true, .runLocally = true}};
  ServerCall<> RpcClientFinishLoadBattleModeScene{this, &WaitingStartGame::CountLoaded};
  ObserversCall<> RpcSendMessageLeftPlayersToStartBattle{this, &WaitingStartGame::ShowMissingPlayers};

  /// The battle has started.
  bool AllPlayersFinishLoadSceneBattleMode() const { return started.Get(); }
  /// The same, for code that may run where there is no gate.
  static bool BattleHasStarted() { return Instance && Instance->AllPlayersFinishLoadSceneBattleMode(); }

  // For the server.

  void AddPlayersReadyToStartGame(const std::string& playerIdReady) { hashSetPlayerIdReady.insert(playerIdReady); }
  bool AllPlayersAreConnected() const { return hashSetPlayerIdReady.size() == quantityPlayersToStartGame; }
  /// Until the battle is full, under way or called off.
  bool TakesPlayers() const { return !closed && hashSetPlayerIdReady.size() < quantityPlayersToStartGame; }

 protected:
  void OnCreate() override { Instance = this; }
  void OnServerStart() override;

 private:
  Sequence CouRunGate();
  Sequence CouWaitForPlayers();
  Sequence CouWaitForReports(bool online);
  bool CanBePlayedOnline() const;
  uint16_t GetSoNatureMapIdRelativeToBattleMode() const;
  bool EveryPlayerHasLoadedOrLeft() const;
  void CountLoaded(Connection caller);

  void BuildMap(uint16_t mapId);
  Sequence WaitAllPlayersToStartGame();
  Sequence CouCountDown();
  void ShowMissingPlayers();

  OrderedSet<std::string> hashSetPlayerIdReady;
  OrderedSet<std::string> playersThatLoadSceneBattleMode;
  bool closed = false;
  Synced<bool> started{this};
  LocalizedText localizedStringPlayersMissing{"battle.players_missing"};

  AUTHORED(WaitingStartGame, NetworkBehaviour,
           (timeLimitToConnectAllPlayers, timeToSecondsStartGame, localizedStringPlayersMissing,
            OnAllDictionariesSetup))
};

}  // namespace varnokast
