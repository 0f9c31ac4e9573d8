#pragma once

#include <list>
#include <random>

#include "services/accounts/accounts.h"
#include "services/matchmaking/battle_launcher.h"

namespace varnokast {

struct Battle {
  BattleLaunch launch;
  double launchedAt = 0;
  int launches = 1;
  bool listening = false;
  std::string address;
  std::unique_ptr<BattleProcess> process;
};

/// The battles that are running: launches and reaps their servers, and hands out the tickets that let players in.
class BattleServers {
 public:
  BattleServers(const ServiceContext& context, const Accounts& accounts, BattleLauncher& launcher);

  bool HasRoom() const;
  /// The new battle's id. A battle whose server could not be started is simply never found.
  std::string Launch(const std::string& queueName, std::vector<RosterEntry> roster, std::string hostPlayerId);
  void CallOff(const std::string& battleId);
  /// Null once the battle is over, or its server has failed.
  const Battle* Find(const std::string& battleId) const;
  size_t Count() const { return battles.size(); }
  /// Whether the player is on the roster of a battle that starts or runs, or hosts one.
  bool HasBattleOf(const std::string& playerId) const;

  void Tick();
  /// Ends every battle, as a stop does.
  void EndAll();
  /// Leaves every battle running for the services that take over from us, who will store their results.
  void LeaveAll();

 private:
  void Relaunch(Battle& battle);
  uint16_t TakeFreePort();
  void MarkListening(const std::string& battleId, const std::string& address, std::optional<uint16_t> port);
  std::string IssueTicket(const std::string& playerId, const std::string& address, uint16_t port) const;

  ServiceContext context;
  const MatchmakingConfiguration& configuration;
  const Accounts& accounts;
  BattleLauncher& launcher;
  std::list<Battle> battles;
  /// Starts anywhere in the range, so that two services of one machine seldom try the same port at once.
  uint32_t portsTried = std::random_device()();
};

}  // namespace varnokast
