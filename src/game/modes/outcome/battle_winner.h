#pragma once

#include "platform/base/ordered.h"
#include "platform/net/network_behaviour.h"

namespace varnokast {

/// Decides on the server who is out, and when an online battle is over: when fewer than two teams remain.
class BattleWinner : public NetworkBehaviour {
 public:
  static inline Published<BattleWinner> Instance;

  void AddPlayerIdToBattle(const std::string& playerIdLogin);
  /// The one way of losing. A player loses once, and stays a loser even if his team goes on to win.
  void AddPlayerIdLoseBattle(const std::string& playerIdLose);

  bool HasLost(const std::string& playerIdLogin) const { return hashSetPlayerIdLoseBattle.contains(playerIdLogin); }
  bool ThereIsWinner() const { return thereIsWinner; }

 private:
  void OnCreate() override { Instance = this; }
  void EndBattle();

  OrderedSet<std::string> hashSetPlayerIdInBattle;
  OrderedSet<std::string> hashSetPlayerIdLoseBattle;
  OrderedMap<uint8_t, uint8_t> dictionaryTeamId_QuantityPlayersLose;
  OrderedSet<uint8_t> hashSetQuantityTeamIdAlreadyLoseAllPlayers;
  bool thereIsWinner = false;

  AUTHORED(BattleWinner, NetworkBehaviour, ())
};

}  // namespace varnokast
