#pragma once

#include <string>
#include <vector>

#include "game/account/records/wrapper_empire_cosmetics.h"
#include "platform/base/node.h"

namespace varnokast {

struct QueueConfiguration {
  int players = 2;  ///< of a match; on a custom queue, the most that its one ticket may list
  int teamSize = 1;
  bool custom = false;
  std::string leaderboard;  ///< empty for battles that pay no rewards
  Node battle;  ///< the battle server's start record
  RECORD(QueueConfiguration, (players, teamSize, custom, leaderboard, battle))
};

struct MatchmakingConfiguration {
  std::vector<std::string> command;
  std::string address;
  std::string servicesUrl;
  uint16_t firstPort = 0;
  uint16_t lastPort = 0;
  uint16_t maxBattles = 0;  ///< 0 in a file for as many as this machine carries
  double ticketSeconds = 0;
  double abandonedSeconds = 0;
  double launchSeconds = 0;
  double battleSeconds = 0;
  double admissionSeconds = 0;
  OrderedMap<std::string, QueueConfiguration> queues;
  RECORD(MatchmakingConfiguration, (command, address, servicesUrl, firstPort, lastPort, maxBattles, ticketSeconds,
                                    abandonedSeconds, launchSeconds, battleSeconds, admissionSeconds, queues))
};

struct Reward {
  uint16_t experience = 0;
  uint16_t softCurrency = 0;
  RECORD(Reward, (experience, softCurrency))
};

struct RewardsConfiguration {
  Reward win;
  Reward loss;
  Reward perMinute;
  uint8_t paidMinutes = 0;
  RECORD(RewardsConfiguration, (win, loss, perMinute, paidMinutes))
};

/// What each tier of a campaign stage pays when it is first won.
struct CampaignStageConfiguration {
  std::vector<Reward> tiers;
  RECORD(CampaignStageConfiguration, (tiers))
};

struct CampaignConfiguration {
  std::vector<CampaignStageConfiguration> stages;
  RECORD(CampaignConfiguration, (stages))
};

struct EmpireConfiguration {
  /// By the index of each unit in the empire's list: how many levels it has, so what a captain may be.
  std::vector<uint8_t> captainLevels = {1};
  CosmeticsBySlot defaultCosmetics;
  /// Every inventory id that its units can wear, to the object type name of the slots that take it.
  OrderedMap<std::string, std::string> cosmetics;
  std::string techTree;  ///< the content id of the empire's tree, which the game ships
  RECORD(EmpireConfiguration, (captainLevels, defaultCosmetics, cosmetics, techTree))
};

/// Gray chests. A chest takes keysPerChest keys, which are bought with soft currency as the chest is opened.
struct LootBoxConfiguration {
  std::string table;  ///< the content id of the chest's draws, which the game ships
  uint16_t keysPerChest = 1;
  uint16_t softCurrencyPerKey = 0;
  uint8_t mostChestsAtOnce = 1;
  RECORD(LootBoxConfiguration, (table, keysPerChest, softCurrencyPerKey, mostChestsAtOnce))
};

/// What the shop's free pack gives, after an ad, and how long a player waits between two.
struct FreePackConfiguration {
  uint16_t softCurrency = 0;
  double everySeconds = 0;
  RECORD(FreePackConfiguration, (softCurrency, everySeconds))
};

/// What "AddSoftHardCurrencysToPlayerForTest" grants, and whether these services grant it at all.
struct DeveloperGrantConfiguration {
  bool allowed = false;
  uint16_t softCurrency = 0;
  uint16_t hardCurrency = 0;
  RECORD(DeveloperGrantConfiguration, (allowed, softCurrency, hardCurrency))
};

/// One of the five lists of quests that each player holds.
struct QuestListConfiguration {
  uint8_t count = 0;  ///< how many quests of the list a player holds at once
  uint16_t softCurrencyPerTier = 0;  ///< what each goal tier that is reached pays, once
  RECORD(QuestListConfiguration, (count, softCurrencyPerTier))
};

struct QuestsConfiguration {
  std::string registry;  ///< the content id of the game's registry of quests, which names the quests of each list
  QuestListConfiguration daily;
  QuestListConfiguration weekly;
  QuestListConfiguration monthly;
  QuestListConfiguration season;
  QuestListConfiguration challenge;
  RECORD(QuestsConfiguration, (registry, daily, weekly, monthly, season, challenge))
};

/// A tier of the ranked board: the scores from `from` up to the next tier's.
struct RankTierConfiguration {
  std::string id;
  double from = 0;
  RECORD(RankTierConfiguration, (id, from))
};

struct LeaderboardsConfiguration {
  std::vector<std::string> boards;
  uint16_t mostRowsRead = 0;
  std::string rankBoard;  ///< the board of the ranked rating, the only one with tiers
  std::vector<RankTierConfiguration> rankTiers;  ///< from the lowest
  RECORD(LeaderboardsConfiguration, (boards, mostRowsRead, rankBoard, rankTiers))
};

struct PushConfiguration {
  double keepAliveSeconds = 0;
  double offlineAfterSeconds = 0;
  double keptSeconds = 0;
  uint16_t keptEvents = 0;
  RECORD(PushConfiguration, (keepAliveSeconds, offlineAfterSeconds, keptSeconds, keptEvents))
};

struct LobbiesConfiguration {
  uint8_t maxPlayers = 0;
  double expirySeconds = 0;
  RECORD(LobbiesConfiguration, (maxPlayers, expirySeconds))
};

struct SignUpConfiguration {
  int perAddress = 0;
  double seconds = 0;
  RECORD(SignUpConfiguration, (perAddress, seconds))
};

/// The shipped file, content/services.yaml, explains each entry.
struct ServicesConfiguration {
  std::string environment;
  std::string environmentId;
  Node remoteConfiguration;
  double accessTokenSeconds = 0;
  double renewalTokenSeconds = 0;
  SignUpConfiguration signUps;
  std::vector<EmpireConfiguration> empires;
  RewardsConfiguration rewards;
  std::vector<CampaignConfiguration> campaigns;
  LootBoxConfiguration lootBoxChestGray;
  FreePackConfiguration freePack;
  DeveloperGrantConfiguration developerGrant;
  MatchmakingConfiguration matchmaking;
  PushConfiguration push;
  LobbiesConfiguration lobbies;
  QuestsConfiguration quests;
  LeaderboardsConfiguration leaderboards;

  /// The shipped values, overridden by those in the file at `path` unless that is empty. Throws a DataError.
  static ServicesConfiguration Load(const std::string& path = {});

  RECORD(ServicesConfiguration, (environment, environmentId, remoteConfiguration, accessTokenSeconds,
                                 renewalTokenSeconds, signUps, empires, rewards, campaigns, lootBoxChestGray, freePack,
                                 developerGrant, matchmaking, push, lobbies, quests, leaderboards))
};

}  // namespace varnokast
