#pragma once

#include "services/accounts/accounts.h"
#include "services/campaign/campaign_progress.h"
#include "services/cloud/player_functions.h"
#include "services/friends/friends.h"
#include "services/matchmaking/matchmaker.h"
#include "services/push/push_channel.h"
#include "services/results/battle_results.h"

namespace varnokast {

/// All the hosted services. It knows no socket and no real clock, so tests run it in their own process.
class Services {
 public:
  Services(ServicesConfiguration configuration, const std::string& databasePath, WallClock now,
           BattleLauncher& launcher);

  HttpResponse Handle(const ServiceRequest& request) { return router.Handle(request); }
  /// Nothing for a request that opens no stream.
  std::optional<StreamReply> OpenStream(const ServiceRequest& request) { return router.OpenStream(request); }
  /// Does what time alone brings about. Call it several times a second.
  void Tick();

  ServicesConfiguration configuration;
  Database database;
  Tokens tokens;
  Router router{tokens};
  ServiceContext context;

  PushChannel push{context};
  Accounts accounts{context, std::make_unique<DeviceSecretProvider>()};
  PlayerRecords records{context};
  PlayerFunctions playerFunctions{context, records};
  Balances balances{context};
  BattleResults results{context, records, balances};
  CampaignProgress campaigns{context, balances, results};
  Friends friends{context, accounts, push};
  BattleServers battleServers;
  Matchmaker matchmaker{context, accounts, battleServers};
};

}  // namespace varnokast
