#pragma once

#include <span>

#include "services/cloud/player_records.h"
#include "services/economy/balances.h"
#include "services/economy/inventory.h"
#include "services/quests/quest_catalogue.h"

namespace varnokast {

/// Gives each player his quests, replaces them as their time runs out, and pays each goal tier that his battles reach,
/// once. The quests live in the player's record.
class Quests {
 public:
  Quests(const ServiceContext& context, ContentLibrary& content, PlayerRecords& records, Balances& balances,
         Inventory& inventory);

  /// His record, its quests brought up to date: those whose time has run out, or that the catalogue no longer lists
  /// where they are, give way to new ones, and every list is filled to its count. Stored when that changed anything.
  WrapperPlayerCloudData Load(const std::string& playerId) { return View(playerId); }
  /// As Load, without a copy: good until the next call of this class or of the player records.
  const WrapperPlayerCloudData& View(const std::string& playerId);
  /// What Load gives, as JSON.
  std::string Written(const std::string& playerId);

  /// Adds a battle's (quest id, amount) pairs to the quests of `record` and pays, in soft currency and items, each tier
  /// that they finish. Tells how much soft currency that paid. A pair for a quest that he does not hold changes
  /// nothing. The caller stores the record, in the same transaction.
  int64_t AddProgress(const std::string& playerId, WrapperPlayerCloudData& record, std::span<const uint16_t> progress);

  const QuestCatalogue& Catalogue() const { return catalogue; }

 private:
  /// Brings his stored quests up to date at `now`, and tells whether that changed them; when it did not, `until` is
  /// when the first of them runs out.
  bool Refresh(const std::string& playerId, double now, double& until);
  /// Whether it changed anything, and when it could next, as Refresh says.
  bool BringUpToDate(WrapperCurrentQuestsPlayer& quests, double now, double& until) const;
  const QuestListConfiguration& ListConfiguration(size_t list) const;

  ServiceContext context;
  QuestCatalogue catalogue;
  PlayerRecords& records;
  Balances& balances;
  Inventory& inventory;
};

/// Seconds since 1970 as the records keep them, "2026-12-30T10:45:31Z".
std::string FormatUtc(double seconds);
/// Nothing for a text of any other form.
std::optional<double> ParseUtc(const std::string& text);

}  // namespace varnokast
