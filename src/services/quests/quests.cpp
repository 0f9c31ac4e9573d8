/*
 * Keeps the quests in a player's record in step with the catalogue and the clock, and pays for the
 * goals he reaches. Reading goes through Refresh, which lets BringUpToDate work on a copy of the
 * quests and stores the record only when something changed. AddProgress instead edits a record
 * that its caller holds and credits balances and inventory directly. The claimed marks in that
 * record are what keeps a tier from being paid again, so the record has to be stored together with
 * the payments.
 */
#include "services/quests/quests.h"

#include <ctime>
#include <limits>

#include "game/account/records/cloud_replies.h"
#include "platform/base/log.h"

namespace varnokast {
namespace {

constexpr double kSecondsAnHour = 3600;

/// Whether a tier of the stored quest claims `goal`.
bool Claimed(const WrapperQuest& quest, uint16_t goal) {
  return std::ranges::any_of(quest.listWrapperQuestGoalTier,
                             [&](const auto& stored) { return stored.goalTier == goal && stored.claimed; });
}

/// Whether the stored quest has the catalogue's tiers already, with the claims that taking them would give.
bool HasTiersOf(const QuestCatalogue::Quest& shipped, const WrapperQuest& quest) {
  const std::vector<WrapperQuestGoalTierRewardObjectId>& stored = quest.listWrapperQuestGoalTier;
  if (stored.size() != shipped.tiers.size()) return false;
  for (size_t index = 0; index < stored.size(); ++index) {
    const WrapperQuestGoalTierRewardObjectId& tier = shipped.tiers[index];
    if (stored[index].goalTier != tier.goalTier || stored[index].claimed != Claimed(quest, tier.goalTier) ||
        stored[index].listObjectIdsRewardAtTier != tier.listObjectIdsRewardAtTier) {
      return false;
    }
  }
  return true;
}

/// The stored quest with the catalogue's tiers, which keep the claims of the goals that they share with it. Tells
/// whether that changed it.
bool TakeTiersOf(const QuestCatalogue::Quest& shipped, WrapperQuest& quest) {
  // Progress never stands above the highest goal: 17 against new goals of 10 and 15 becomes 15. If
  // 15 is a goal he has not claimed, it is paid when a battle next counts for this quest.
  const uint16_t progress = std::min(quest.currentProgress, shipped.tiers.back().goalTier);
  if (HasTiersOf(shipped, quest) && quest.expirationTimeInHours == shipped.expirationTimeInHours &&
      quest.currentProgress == progress) {
    return false;
  }
  std::vector<WrapperQuestGoalTierRewardObjectId> tiers = shipped.tiers;
  // The claims are read from the quest's old tiers, so those must stay in place until this loop is
  // done.
  for (WrapperQuestGoalTierRewardObjectId& tier : tiers) tier.claimed = Claimed(quest, tier.goalTier);
  quest.listWrapperQuestGoalTier = std::move(tiers);
  quest.expirationTimeInHours = shipped.expirationTimeInHours;
  quest.currentProgress = progress;
  return true;
}

}  // namespace

// The fraction of a second is cut off, so 1000.9 is written as second 1000. A quest given now
// therefore never reads back as given in the future, which BringUpToDate would take for a quest to
// replace.
std::string FormatUtc(double seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[24];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

std::optional<double> ParseUtc(const std::string& text) {
  std::tm parts{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
  // A null end means that the text did not fit the form, and anything left after the Z is refused
  // too.
  if (!end || *end != '\0') return std::nullopt;
  // Reads the parts as UTC; mktime would shift them by the server's time zone.
  return static_cast<double>(timegm(&parts));
}

Quests::Quests(const ServiceContext& context, ContentLibrary& content, PlayerRecords& records, Balances& balances,
               Inventory& inventory)
    : context(context),
      catalogue(QuestCatalogue::Read(content, context.configuration.quests.registry)),
      records(records),
      balances(balances),
      inventory(inventory) {
  // Reward ids are checked here, at the start, and not when a battle first pays one out.
  for (const auto& list : catalogue.lists) {
    for (const QuestCatalogue::Quest& quest : list) {
      for (const WrapperQuestGoalTierRewardObjectId& tier : quest.tiers) {
        for (const std::string& item : tier.listObjectIdsRewardAtTier) {
          if (item.empty() || item.size() > Inventory::kLongestItemId) {
            throw DataError(fmt::format("quest {} rewards an item without an inventory id of at most {} characters",
                                        quest.questId, Inventory::kLongestItemId));
          }
        }
      }
    }
  }
}

// The order here is that of the catalogue's lists. The index is not checked and must be below
// kLists.
const QuestListConfiguration& Quests::ListConfiguration(size_t list) const {
  const QuestsConfiguration& quests = context.configuration.quests;
  const std::array<const QuestListConfiguration*, QuestCatalogue::kLists> byList = {
      &quests.daily, &quests.weekly, &quests.monthly, &quests.season, &quests.challenge};
  return *byList[list];
}

const WrapperPlayerCloudData& Quests::View(const std::string& playerId) {
  double until = 0;
  Refresh(playerId, context.now(), until);
  // Fetched only after Refresh, which may have stored a new record in the meantime.
  return records.View(playerId);
}

std::string Quests::Written(const std::string& playerId) {
  const double now = context.now();
  double until = 0;
  const bool changed = Refresh(playerId, now, until);
  std::string written = records.Written(playerId);
  // Until the first of his quests runs out, reading it again would give the same; a record that this call changed
  // waits for the next read.
  if (!changed) records.Offer(playerId, now, until);
  return written;
}

bool Quests::Refresh(const std::string& playerId, double now, double& until) {
  const WrapperPlayerCloudData& stored = records.View(playerId);
  // Just the quests are copied for the check; the whole record is copied only if they changed.
  WrapperCurrentQuestsPlayer quests = stored.wrapperCurrentQuestsPlayer;
  if (!BringUpToDate(quests, now, until)) return false;
  WrapperPlayerCloudData record = stored;
  record.wrapperCurrentQuestsPlayer = std::move(quests);
  records.Store(playerId, std::move(record));
  return true;
}

// Goes through each list twice: first it keeps what is still good, then it fills the free places
// from the catalogue. `until` counts only the quests that were kept, which is enough, as giving a
// new one makes the result true and callers use `until` only when it is false. Without any quest
// it stays infinite.
bool Quests::BringUpToDate(WrapperCurrentQuestsPlayer& quests, double now, double& until) const {
  until = std::numeric_limits<double>::infinity();
  bool changed = false;
  const auto lists = ListsOf(quests);
  for (size_t index = 0; index < QuestCatalogue::kLists; ++index) {
    std::vector<WrapperQuest>& list = *lists[index];
    const std::vector<QuestCatalogue::Quest>& shipped = catalogue.lists[index];
    // Where the search for a new quest begins: after the last one that went, so that the list goes round.
    size_t next = 0;
    std::vector<uint16_t> gone;
    std::vector<WrapperQuest> kept;
    for (WrapperQuest& quest : list) {
      const QuestCatalogue::Quest* found = catalogue.Find(index, quest.questId);
      const std::optional<double> given = ParseUtc(quest.assignedDateTime);
      // A quest given at second 1000 for 24 hours is current up to, but not including, second
      // 87400. One whose time cannot be read, or lies ahead of `now`, is replaced.
      const bool current =
          found && given && *given <= now && now < *given + found->expirationTimeInHours * kSecondsAnHour;
      const bool twice = std::ranges::count(kept, quest.questId, &WrapperQuest::questId) > 0;
      // The first of two equal quests stays, and when the configured count has been lowered, those
      // at the end of the list go.
      if (!current || twice || kept.size() >= ListConfiguration(index).count) {
        gone.push_back(quest.questId);
        // When several go, the last one that the catalogue still has decides. After the third of
        // three quests, next is 3, which the remainder below turns into 0, the first quest.
        if (found) next = static_cast<size_t>(found - shipped.data()) + 1;
        continue;
      }
      changed |= TakeTiersOf(*found, quest);
      until = std::min(until, *given + found->expirationTimeInHours * kSecondsAnHour);
      kept.push_back(std::move(quest));
    }
    const auto held = [&](uint16_t id) { return std::ranges::count(kept, id, &WrapperQuest::questId) > 0; };
    const auto justGone = [&](uint16_t id) { return std::ranges::count(gone, id) > 0; };
    // A quest that just went comes back only when the list has nothing else to give.
    for (const bool takeBack : {false, true}) {
      // At most one round of the catalogue for each pass. An empty catalogue list ends the loop
      // before the remainder would divide by zero.
      for (size_t step = 0; step < shipped.size() && kept.size() < ListConfiguration(index).count; ++step) {
        const QuestCatalogue::Quest& candidate = shipped[(next + step) % shipped.size()];
        // `available` only stops a quest from being given: a player who holds it already keeps it
        // until its time is up.
        if (!candidate.available || held(candidate.questId) || (justGone(candidate.questId) && !takeBack)) continue;
        kept.push_back({.questId = candidate.questId,
                        .assignedDateTime = FormatUtc(now),
                        .expirationTimeInHours = candidate.expirationTimeInHours,
                        .listWrapperQuestGoalTier = candidate.tiers});
      }
    }
    // Nothing went and nothing came: the list is as it was, in its order.
    changed |= !gone.empty() || kept.size() != list.size();
    // `list` refers into the caller's quests, so this is where the result reaches them.
    list = std::move(kept);
  }
  return changed;
}

int64_t Quests::AddProgress(const std::string& playerId, WrapperPlayerCloudData& record,
                            std::span<const uint16_t> progress) {
  int64_t paid = 0;
  const auto lists = ListsOf(record.wrapperCurrentQuestsPlayer);
  // Stops at the last full pair: of 7, 3, 9, 1, 4 it counts 3 for quest 7 and 1 for quest 9, and
  // ignores the 4.
  for (size_t pair = 0; pair + 1 < progress.size(); pair += 2) {
    const uint16_t questId = progress[pair];
    bool found = false;
    for (size_t index = 0; index < QuestCatalogue::kLists && !found; ++index) {
      const auto quest = std::ranges::find(*lists[index], questId, &WrapperQuest::questId);
      if (quest == lists[index]->end()) continue;
      found = true;
      quest->AddProgress(progress[pair + 1]);
      // One battle can finish several tiers: with goals of 5 and 10, going from 4 up by 7 pays
      // both. A tier reached earlier but not yet claimed is paid here as well.
      for (WrapperQuestGoalTierRewardObjectId& tier : quest->listWrapperQuestGoalTier) {
        if (tier.claimed || quest->currentProgress < tier.goalTier) continue;
        tier.claimed = true;
        const int64_t reward = ListConfiguration(index).softCurrencyPerTier;
        balances.Credit(playerId, kSoftCurrencyId, reward);
        paid += reward;
        for (const std::string& item : tier.listObjectIdsRewardAtTier) inventory.Add(playerId, item);
        Log("Player {} reached goal {} of quest {}", playerId, tier.goalTier, questId);
      }
    }
    // This can happen in ordinary play, when a quest runs out and is replaced while the battle is
    // still on.
    if (!found) LogWarning("A battle counted quest {} for player {}, who does not hold it", questId, playerId);
  }
  return paid;
}

}  // namespace varnokast
