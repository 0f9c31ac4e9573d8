#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"

namespace varnokast {

/// The player's ranked rating and tier, from the board "LeaderBoardRank", for the displays of the home screen.
class UserEloInfo : public Singleton<UserEloInfo> {
 public:
  static constexpr char leaderboardRankID[] = "LeaderBoardRank";

  UserEloInfo();

  /// Whether the rating of this home screen has been read.
  bool EloLoaded() const { return loaded; }
  const std::string& PlayerEloString() const { return playerEloString; }
  uint64_t PlayerCurrentElo() const { return playerCurrentElo; }
  uint64_t PlayerNextElo() const { return playerNextElo; }
  uint64_t PlayerCurrentEloPoints() const { return playerCurrentEloPoints; }
  uint64_t EloPointsRequieredPreviousLevel() const { return eloPointsRequieredPreviousLevel; }
  uint64_t EloPointsRequieredNextLevel() const { return eloPointsRequieredNextLevel; }
  uint64_t BronzeThreshold() const { return bronzeThreshold; }
  uint64_t SilverThreshold() const { return silverThreshold; }
  uint64_t GoldThreshold() const { return goldThreshold; }
  uint64_t DiamondThreshold() const { return diamondThreshold; }

  void OnPlayerDataFromServerLoaded() { StartSequence(GetPlayerEloInfo()); }
  /// Sets the thresholds round a tier id and gives its display name.
  std::string GetPlayerEloString(const std::string& tier);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence GetPlayerEloInfo();

  Ref<ScriptableEventEmpty> sePlayerDataFromServerLoaded;
  Ref<ScriptableEventEmpty> sePlayerEloLoaded;
  std::string playerEloString;
  uint64_t playerCurrentElo = 0;  ///< the place on the board
  uint64_t playerNextElo = 0;
  uint64_t playerCurrentEloPoints = 0;
  uint64_t eloPointsRequieredPreviousLevel = 0;
  uint64_t eloPointsRequieredNextLevel = 0;
  uint64_t bronzeThreshold;
  uint64_t silverThreshold;
  uint64_t goldThreshold;
  uint64_t diamondThreshold;
  bool loaded = false;

  AUTHORED(UserEloInfo, Singleton<UserEloInfo>, (sePlayerDataFromServerLoaded, sePlayerEloLoaded))
};

}  // namespace varnokast
