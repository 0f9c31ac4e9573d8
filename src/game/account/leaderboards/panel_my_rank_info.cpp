/*
 * Copies the rating held by UserEloInfo and the battle totals held by PlayerDataFromCloudSave into
 * texts, a slider and badges whenever the panel is enabled. SetupPanel fills the texts and the
 * slider, then leaves the badges to SetupPlayerEloBatch. Both rely on TierBadge, which turns the
 * tier's English name into the index of its text and badge. The panel subscribes to no event
 * itself, so it shows the values as they stood when SetupPanel ran.
 */
#include "game/account/leaderboards/panel_my_rank_info.h"

#include "game/account/leaderboards/user_elo_info.h"
#include "game/account/start_up/player_data_from_cloud_save.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

size_t TierBadge(const std::string& tierName) {
  // The spelling must match what UserEloInfo::GetPlayerEloString returns, and the order must match
  // tierTexts and the badge lists.
  const std::array<const char*, 4> names = {"Bronze", "Silver", "Gold", "Diamond"};
  const auto found = std::ranges::find(names, tierName);
  // The shift by one keeps 0 free for unranked: "Gold" is found at 2 and gives 3, while "Unranked"
  // or an empty name gives 0.
  return found == names.end() ? 0 : static_cast<size_t>(found - names.begin()) + 1;
}

void PanelMyRankInfo::SetupPanel() {
  const UserEloInfo& elo = *UserEloInfo::Instance;
  const PlayerDataFromCloudSave& summary = *PlayerDataFromCloudSave::Instance;
  textPlayerNickName->SetPlainText(PlayerDataFromLobby::Instance->PlayerNicknameWithoutNumbers());
  // The tier in the player's own language; its name in English picks the badges.
  const std::array<const char*, 5> tierTexts = {"leaderboards.tier_name_unranked", "leaderboards.tier_name_bronze",
                                                "leaderboards.tier_name_silver", "leaderboards.tier_name_gold",
                                                "leaderboards.tier_name_diamond"};
  // TierBadge gives 0 to 4, which stays within the five texts.
  textActualRank->SetText(LocalizedText(tierTexts[TierBadge(elo.PlayerEloString())]));
  textActualRankedScore->SetPlainText(
      fmt::format("{} / {}", elo.PlayerCurrentEloPoints(), elo.EloPointsRequieredNextLevel()));
  textTotalGamesPlayedValue->SetPlainText(fmt::format("{}", summary.PlayerTotalGames()));
  textGamesWinValues->SetPlainText(fmt::format("{}", summary.PlayerTotalGamesWon()));
  // PlayerWinRate gives a fraction, so 1 win in 3 battles becomes 33.3 and shows as "33%".
  const float rate = 100 * PlayerWinRate(summary.PlayerTotalGames(), summary.PlayerTotalGamesWon());
  textGamesWinRateValue->SetPlainText(fmt::format("{}%", RoundToInt(rate)));
  // The bar spans the current tier, not the whole ladder: silver runs from 750 to 1500, so 1125
  // points fill half of it.
  sliderRankedScoreFill->SetRange(static_cast<float>(elo.EloPointsRequieredPreviousLevel()),
                                  static_cast<float>(elo.EloPointsRequieredNextLevel()));
  sliderRankedScoreFill->SetValueWithoutNotice(static_cast<float>(elo.PlayerCurrentEloPoints()));
  if (!arrayGoRankActual.empty() && !arrayGoRankNext.empty()) SetupPlayerEloBatch();
}

void PanelMyRankInfo::SetupPlayerEloBatch() {
  // Clear every badge first, or the one of an earlier tier would stay lit beside the new one.
  for (const Ref<SceneObject>& badge : arrayGoRankActual) badge->SetActive(false);
  const size_t badge = TierBadge(UserEloInfo::Instance->PlayerEloString());
  // A list shorter than five entries may have no badge for this tier; then none is lit.
  if (badge < arrayGoRankActual.size()) arrayGoRankActual[badge]->SetActive(true);
  // Diamond is the last tier: nothing comes next.
  if (badge < 4 && badge < arrayGoRankNext.size()) arrayGoRankNext[badge]->SetActive(true);
  if (imagePlayerEloRank && badge < arrayGoRankActual.size()) {
    // The badges share one picture in the tier's own colour, which goes along with it.
    if (const Ref<UiImage> picture = arrayGoRankActual[badge]->GetComponent<UiImage>()) {
      imagePlayerEloRank->sprite = picture->sprite;
      imagePlayerEloRank->color = picture->color;
    }
  }
}

}  // namespace varnokast
