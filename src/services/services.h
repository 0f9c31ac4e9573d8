#pragma once

#include "platform/content/library.h"
#include "services/accounts/accounts.h"
#include "services/campaign/campaign_progress.h"
#include "services/cloud/player_functions.h"
#include "services/economy/currency_scripts.h"
#include "services/economy/loot_boxes.h"
#include "services/economy/tech_trees.h"
#include "services/friends/friends.h"
#include "services/leaderboards/leaderboards.h"
#include "services/lobbies/lobbies.h"
#include "services/matchmaking/matchmaker.h"
#include "services/push/push_channel.h"
#include "services/quests/quests.h"
#include "services/results/battle_results.h"
#include "services/storage/start_checks.h"

namespace varnokast {

/// What the health call answers.
struct ServicesHealth {
  bool serving = true;
  size_t battles = 0;  ///< running, or being launched
  size_t ticketsWaiting = 0;  ///< searches that are not in a battle yet
  size_t playersSignedIn = 0;  ///< within the life of an access token
  RECORD(ServicesHealth, (serving, battles, ticketsWaiting, playersSignedIn))
};

/// All the hosted services. It knows no socket and no real clock, so tests run it in their own process.
class Services {
 public:
  Services(ServicesConfiguration configuration, const std::string& databasePath, WallClock now,
           BattleLauncher& launcher);

  /// Does any slow work on the calling thread, and answers once the call's writes are on disk.
  HttpResponse Handle(const ServiceRequest& request);
  /// Nothing for a request that opens no stream.
  std::optional<StreamReply> OpenStream(const ServiceRequest& request) { return router.OpenStream(request); }
  /// Leaves slow work to the caller, to be done on another thread, and the call's writes to the database's next commit,
  /// which must be synced before the answer is sent.
  ServiceAnswer Begin(const ServiceRequest& request) { return router.Begin(request); }
  /// Begin in two steps, of which this one may run on any thread: see Router::Prepare.
  PreparedCall Prepare(const ServiceRequest& request) const { return router.Prepare(request); }
  /// Does what time alone brings about. Call it several times a second.
  void Tick();

  ServicesConfiguration configuration;
  Database database;
  /// Before anything reads the file.
  StartChecks startChecks{database};
  Tokens tokens;
  Router router{tokens, database};
  ServiceContext context;
  /// The game's own, for the rules that both must know alike.
  ContentLibrary content;

  PushChannel push{context};
  Accounts accounts{context, std::make_unique<DeviceSecretProvider>()};
  PlayerRecords records{context};
  Balances balances{context};
  Inventory inventory{context};
  TechTrees techTrees{context, content, balances};
  Quests quests{context, content, records, balances, inventory};
  Leaderboards leaderboards{context};
  PlayerFunctions playerFunctions{context, records, quests, techTrees, inventory};
  CurrencyScripts currencyScripts{context, balances};
  LootBoxes lootBoxes{context, content, balances, inventory};
  BattleResults results{context, records, balances, quests, leaderboards};
  CampaignProgress campaigns{context, balances, results};
  Friends friends{context, accounts, push};
  BattleServers battleServers;
  Lobbies lobbies{context, push};
  Matchmaker matchmaker{context, accounts, friends, battleServers, lobbies};
};

}  // namespace varnokast
