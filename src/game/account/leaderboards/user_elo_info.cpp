/*
 * Reads the player's entry on the ranked board once the login data is there, and keeps the points,
 * the tier's name and the tier's bounds for the displays. OnEnable subscribes to the login event
 * and starts the read at once if the data is already held. GetPlayerEloInfo awaits the entry, has
 * GetPlayerEloString turn the tier id into a name and bounds, and announces the result last.
 */
#include "game/account/leaderboards/user_elo_info.h"

#include "game/account/start_up/player_data_from_cloud_save.h"
#include "platform/online/client/leaderboards.h"

namespace varnokast {

UserEloInfo::UserEloInfo() : bronzeThreshold(750), silverThreshold(1500), goldThreshold(2250), diamondThreshold(3000) {}

void UserEloInfo::OnEnable() {
  sePlayerDataFromServerLoaded->Subscribe({this, &UserEloInfo::OnPlayerDataFromServerLoaded});
  // The login data comes once a run; a home screen that is loaded again after a battle reads the rating anew.
  if (PlayerDataFromCloudSave::Instance && PlayerDataFromCloudSave::Instance->LoginDataHeld()) {
    OnPlayerDataFromServerLoaded();
  }
}

void UserEloInfo::OnDisable() {
  sePlayerDataFromServerLoaded->Unsubscribe({this, &UserEloInfo::OnPlayerDataFromServerLoaded});
}

Sequence UserEloInfo::GetPlayerEloInfo() {
  std::string tier;
  try {
    const LeaderboardEntry entry = co_await GetPlayerScore(leaderboardRankID);
    // Clamp before the cast: a negative rank of -1 would wrap round to a huge unsigned number.
    playerCurrentElo = static_cast<uint64_t>(std::max(entry.rank, 0));
    // The cast drops the fraction, so 1234.9 points count as 1234.
    playerCurrentEloPoints = static_cast<uint64_t>(std::max(entry.score, 0.0));
    tier = entry.tier;
  } catch (const ServiceError& error) {
    if (error.reason != kEntryNotFound) {
      // Other failures end here with the old values kept and no event fired.
      LogError("{}", error.reason);
      co_return;
    }
    // A player who has played no rated battle yet has no entry: no fault of anything.
    LogWarning("{}: no rated battle played yet", error.reason);
    playerCurrentEloPoints = 0;
    playerCurrentElo = 0;
    // This is none of the ids below, so GetPlayerEloString falls through to its last lines, with
    // bronzeThreshold as the next goal.
    tier = "Unranked";
  }
  playerEloString = GetPlayerEloString(tier);
  // Set only after the values are in place, since displays read them as soon as they see this flag
  // or the event.
  loaded = true;
  sePlayerEloLoaded->ExecuteEvent();
}

std::string UserEloInfo::GetPlayerEloString(const std::string& tier) {
  // Each row starts where the one before it ends: "rank1" gives Silver with 750 and 1500.
  const struct {
    const char* id;
    const char* name;
    uint64_t previous;
    uint64_t next;
  } kTiers[] = {{"rank0", "Bronze", 0, bronzeThreshold},
                {"rank1", "Silver", bronzeThreshold, silverThreshold},
                {"rank2", "Gold", silverThreshold, goldThreshold},
                {"rank3", "Diamond", goldThreshold, diamondThreshold}};
  for (const auto& known : kTiers) {
    if (tier != known.id) continue;
    eloPointsRequieredPreviousLevel = known.previous;
    eloPointsRequieredNextLevel = known.next;
    return known.name;
  }
  eloPointsRequieredNextLevel = bronzeThreshold;
  return "Unranked";
}

}  // namespace varnokast
