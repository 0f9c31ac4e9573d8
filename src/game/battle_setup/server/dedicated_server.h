#pragma once

#include "game/battle_setup/play_modes/server_json_configuration.h"
#include "platform/online/hosting/battle_launch.h"
#include "platform/online/trust/battle_ticket.h"
#include "platform/scene/coroutine.h"

namespace varnokast {

/// Makes a runtime the server of one online battle: `runtime.Install<DedicatedServer>(launch).Start()`.
class DedicatedServer : public Object {
 public:
  /// Throws a DataError for a configuration that is malformed or names no online play mode. `address` is where the
  /// players reach this server; empty leaves that to the services.
  explicit DedicatedServer(BattleLaunch battle, std::string address = {});
  /// Null on a phone.
  static DedicatedServer* Current() { return Runtime::Current().Find<DedicatedServer>(); }

  const BattleLaunch& Launch() const { return launch; }
  const ServerJSONConfiguration& Configuration() const { return configuration; }

  /// Loads the battle, listens, and tells the services. Throws when it cannot.
  void Start();
  /// Uses the ticket up, if it is good for that login.
  std::optional<BattleTicket> Admit(std::string_view ticket, const std::string& login);
  /// Whether a connection that shows this ticket may go on to name its player.
  bool MayPresent(std::string_view ticket) const;
  /// Leaves the last calls time to arrive, and quits; at once when there is nobody left to hear them.
  Task<> StopServerRunning(bool anyoneToTell = true);
  /// Whether it listens and the services have taken it, so that players are on their way.
  bool IsReady() const { return ready; }

 private:
  Task<> ReportListening();

  BattleLaunch launch;
  std::string address;
  ServerJSONConfiguration configuration;
  BattleTicketChecker tickets;
  bool ready = false;
};

}  // namespace varnokast
