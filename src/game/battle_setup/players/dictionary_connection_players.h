#pragma once

#include <array>

#include "game/battle_setup/play_modes/battle_mode.h"
#include "game/battle_setup/players/player_objects.h"
#include "platform/base/ordered.h"
#include "platform/net/remote_call.h"

namespace varnokast {

class AddNewPlayerToWorld;
class ReconnectNetworkObject;
struct WrapperPlayerCloudData;

/// The battle's players, on every peer, and the requests by which they join. Records are never removed.
class DictionaryConnectionPlayers : public NetworkBehaviour {
 public:
  using Logins = std::vector<std::string>;

  static constexpr int kCreationOrder = -50;
  static inline Published<DictionaryConnectionPlayers> Instance;

  // Each client sends one of these. They start with its login; then come its name and its empire.
  ServerCall<std::string> RpcPlayerRequestConnectionBattleModeSpectator{this,
                                                                        &DictionaryConnectionPlayers::JoinAsSpectator};
  ServerCall<std::string, std::string, uint8_t> RpcPlayerRequestConnectionBattleMode1vs1{
      this, &DictionaryConnectionPlayers::JoinMatch<BattleMode::Battle1vs1>};
  ServerCall<std::string, std::string, uint8_t> RpcPlayerRequestConnectionBattleMode2vs2{
      this, &DictionaryConnectionPlayers::JoinMatch<BattleMode::Battle2vs2>};
  ServerCall<std::string, std::string, uint8_t> RpcPlayerRequestConnectionBattleModePvpAll{
      this, &DictionaryConnectionPlayers::JoinMatch<BattleMode::BattlePvpAll>};
  ServerCall<std::string, std::string, uint8_t> RpcPlayerRequestConnectionBattleModeRoyal{
      this, &DictionaryConnectionPlayers::JoinMatch<BattleMode::BattleRoyal>};
  /// From the lobby's host, who adds the number of players, the map and his team mates.
  ServerCall<std::string, std::string, uint8_t, uint8_t, uint16_t, Logins>
      RpcMainPlayerRequestConnectionBattleModeCustom{this, &DictionaryConnectionPlayers::JoinCustomAsHost};
  ServerCall<std::string, std::string, uint8_t, Logins> RpcPlayerRequestConnectionBattleModeCustom{
      this, &DictionaryConnectionPlayers::JoinCustom};
  ServerCall<std::string, uint8_t, Logins> RpcPlayerRequestConnectionBattleModeCampaign{
      this, &DictionaryConnectionPlayers::JoinCampaign};
  ServerCall<std::string, uint8_t> RpcPlayerRequestConnectionBattleModePainter{
      this, &DictionaryConnectionPlayers::JoinPainter};

  /// Null for a login without a record. A record stays where it is for as long as the registry lives.
  const PlayerObjects* operator[](const std::string& playerIdLogin) const;
  /// By login, in order of arrival.
  const OrderedMap<std::string, const PlayerObjects*>& DictionaryPlayerIdLoginPlayerObjects() const {
    return dictionaryPlayerIdLogin_PlayerObjects;
  }
  uint8_t CountPlayers() const { return static_cast<uint8_t>(dictionaryPlayerIdLogin_PlayerObjects.size()); }
  bool GetIfPlayerIdIsConnected(const std::string& playerIdLogin) const { return (*this)[playerIdLogin]; }
  /// Null for a connection that has not joined as a player.
  const PlayerObjects* PlayerOf(Connection connection) const;

  // These throw for an empty seat.
  const PlayerObjects& PlayerInSeat(uint8_t playerIdCount) const;
  const std::string& GetPlayerIdLoginFromPlayerIdCountOwnerAction(uint8_t playerIdCount) const {
    return PlayerInSeat(playerIdCount).PlayerIdLogin;
  }
  const std::string& GetPlayerIdLoginFromPlayerIdCountOwnerAction(PlayerIdCountOwnerAction seat) const {
    return PlayerInSeat(ToUnderlying(seat)).PlayerIdLogin;
  }

  static const std::string& LocalPlayerIdLogin();
  /// Null for a spectator, on a dedicated server, and until this phone has joined.
  const PlayerObjects* LocalPlayerObjects() const { return (*this)[LocalPlayerIdLogin()]; }
  // These throw where that is null.
  uint8_t LocalPlayerTeamId() const {
    return dictionaryPlayerIdLogin_PlayerObjects.at(LocalPlayerIdLogin())->PlayerTeamId;
  }
  uint8_t LocalPlayerIdCount() const {
    return dictionaryPlayerIdLogin_PlayerObjects.at(LocalPlayerIdLogin())->PlayerIdCount;
  }

  /// Enters a record, when a player's objects start on this peer.
  void AddNewPlayerObjects(const PlayerObjects& player);

  // For the server.

  void PlayerBotRequestConnectionBattleModeCampaign(const std::string& login, uint8_t empireId, const Logins& mates);
  /// A human player's objects, which his connection owns. They enter his record when they spawn.
  void CreatePlayerObjectsForNewConnection(const std::string& login, Connection connection, uint8_t teamId);
  /// A computer player's objects, which nobody owns.
  ReconnectNetworkObject& CreatePlayerBotObjectsForNewConnection(const std::string& login, uint8_t teamId);
  void AddPlayerThatFinishBattle(const std::string& playerIdLose) {
    hashSetPlayerThatAlreadyFinishBattle.insert(playerIdLose);
  }

 private:
  struct WrapperPlayerData {
    std::string playerName;
    std::string playerIdLogin;
  };

  void OnCreate() override { Instance = this; }
  void OnClientStart() override { StartSequence(CouRequestConnection()); }
  Sequence CouRequestConnection();

  void JoinAsSpectator(const std::string& login, Connection caller);
  template <BattleMode kMode>
  void JoinMatch(const std::string& login, const std::string& name, uint8_t empireId, Connection caller) {
    JoinMatchOf(kMode, login, name, empireId, caller);
  }
  void JoinMatchOf(BattleMode mode, const std::string& login, const std::string& name, uint8_t empireId,
                   Connection caller);
  void JoinCustomAsHost(const std::string& login, const std::string& name, uint8_t empireId, uint8_t quantityPlayers,
                        uint16_t mapId, const Logins& mates, Connection caller);
  void JoinCustom(const std::string& login, const std::string& name, uint8_t empireId, const Logins& mates,
                  Connection caller);
  void JoinCampaign(const std::string& login, uint8_t empireId, const Logins& mates, Connection caller);
  void JoinPainter(const std::string& login, uint8_t empireId, Connection caller);

  bool MayPlay(BattleMode mode, const std::string& login, uint8_t empireId, Connection caller) const;
  bool HasSeatFor(const std::string& login, uint8_t empireId) const;
  /// Gives the player his team, his empire, the next seat and his objects. Nobody as connection makes a computer
  /// player.
  void Seat(const std::string& login, uint8_t empireId, const Logins& mates, Connection connection);
  AddNewPlayerToWorld& CreatePlayerObjects(const Ref<AddNewPlayerToWorld>& prefab, const std::string& login,
                                           uint8_t teamId);
  void SeatInCampaign(const std::string& login, uint8_t empireId, const Logins& mates, Connection connection,
                      const WrapperPlayerCloudData& record);
  void SendPlayerDataToBattlePreparation(const std::string& name, const std::string& login);
  void SendPlayersToBattlePreparation() const;

  Ref<AddNewPlayerToWorld> prefabPlayerObjects;
  Ref<AddNewPlayerToWorld> prefabPlayerBotObjects;

  std::array<PlayerObjects, kMaxPlayersInBattle> seats;
  OrderedMap<std::string, const PlayerObjects*> dictionaryPlayerIdLogin_PlayerObjects;
  OrderedSet<std::string> hashSetPlayerThatAlreadyFinishBattle;
  OrderedSet<std::string> hashSetSpectatorPlayerConnected;
  std::vector<WrapperPlayerData> hashSetWrapperPlayerDataConnected;

  AUTHORED(DictionaryConnectionPlayers, NetworkBehaviour, (prefabPlayerObjects, prefabPlayerBotObjects))
};

}  // namespace varnokast
