/*
 * Records which campaign tiers a player has won and pays for each the first time. The constructor
 * creates the table and registers both calls with the router; one lists the tiers with their
 * rewards and the player's wins, the other reports a win. Both find campaigns, stages and tiers by
 * their position in the configuration, and those positions are what the table stores.
 */
#include "services/campaign/campaign_progress.h"

#include "platform/online/protocol/paths.h"

namespace varnokast {

CampaignProgress::CampaignProgress(const ServiceContext& context, Balances& balances, BattleResults& results)
    : context(context), balances(balances), results(results) {
  // A win is the presence of a row, and the primary key over all four columns allows one row for
  // each player and tier.
  context.database.Migrate("campaigns", {R"(
    CREATE TABLE campaign_tiers (player_id TEXT NOT NULL REFERENCES players, campaign_id INTEGER NOT NULL,
                                 stage_id INTEGER NOT NULL, tier_index INTEGER NOT NULL,
                                 PRIMARY KEY (player_id, campaign_id, stage_id, tier_index));
  )"});
  const auto function = [](const char* name) { return paths::CloudModule(kVarnokastBackend, name); };
  context.router.ForPlayers(function("GetDataCampaignId"), [this](const std::string& playerId, const Node& arguments) {
    // Arguments are looked up by these exact spellings, which differ between the two calls.
    return GetDataCampaignId(playerId, Argument<int>(arguments, "argCampaingId"));
  });
  context.router.ForPlayers(function("DoneDifficultTierCampaignStage"),
                            [this](const std::string& playerId, const Node& arguments) {
                              return DoneDifficultTierCampaignStage(playerId, Argument<int>(arguments, "argCampaignId"),
                                                                    Argument<uint16_t>(arguments, "argCampaignStageId"),
                                                                    Argument<int>(arguments, "argDifficultTierIndex"));
                            });
}

// An id is a position in the configured list: with three campaigns, 0 to 2 pass. Reordering that
// list would attach stored wins to other campaigns.
const CampaignConfiguration& CampaignProgress::CheckedCampaign(int campaignId) const {
  const std::vector<CampaignConfiguration>& campaigns = context.configuration.campaigns;
  if (campaignId < 0 || static_cast<size_t>(campaignId) >= campaigns.size()) {
    throw Refusal::BadRequest("there is no such campaign");
  }
  return campaigns[campaignId];
}

WrapperCampaing CampaignProgress::GetDataCampaignId(const std::string& playerId, int campaignId) const {
  WrapperCampaing reply;
  const CampaignConfiguration& campaign = CheckedCampaign(campaignId);
  for (size_t stageId = 0; stageId < campaign.stages.size(); ++stageId) {
    // The three arrays of an entry run in step: position n in each is about tier n.
    WrapperCampaingStage& entry = reply.arrayCampaignStages.emplace_back();
    const std::vector<Reward>& tiers = campaign.stages[stageId].tiers;
    for (size_t tierIndex = 0; tierIndex < tiers.size(); ++tierIndex) {
      // The query yields a value only where the row exists, so having one at all is the answer.
      const bool done =
          context.database
              .Integer(
                  "SELECT 1 FROM campaign_tiers WHERE player_id = ? AND campaign_id = ? AND "
                  "stage_id = ? AND tier_index = ?",
                  {playerId, int64_t{campaignId}, static_cast<int64_t>(stageId), static_cast<int64_t>(tierIndex)})
              .has_value();
      entry.arrayDoneByPlayer.push_back(done);
      entry.arrayXp.push_back(tiers[tierIndex].experience);
      entry.arraySoftCurrencyReward.push_back(tiers[tierIndex].softCurrency);
    }
  }
  return reply;
}

WrapperGenericResponse CampaignProgress::DoneDifficultTierCampaignStage(const std::string& playerId, int campaignId,
                                                                        int stageId, int tierIndex) {
  const CampaignConfiguration& campaign = CheckedCampaign(campaignId);
  if (stageId < 0 || static_cast<size_t>(stageId) >= campaign.stages.size()) {
    throw Refusal::BadRequest("the campaign has no such stage");
  }
  const std::vector<Reward>& tiers = campaign.stages[stageId].tiers;
  if (tierIndex < 0 || static_cast<size_t>(tierIndex) >= tiers.size()) {
    throw Refusal::BadRequest("the stage has no such tier");
  }
  bool first = false;
  // The win and its payment belong in one transaction: a win kept without its payment would make
  // the next report a repeat, which pays nothing.
  context.database.Transact([&] {
    // One changed row means a new win; an ignored insert changes none.
    first = context.database.Execute("INSERT OR IGNORE INTO campaign_tiers VALUES (?, ?, ?, ?)",
                                     {playerId, int64_t{campaignId}, int64_t{stageId}, int64_t{tierIndex}}) == 1;
    // A tier won again pays nothing, so it leaves an earlier reward nothing to double either.
    balances.CreditReward(playerId, first ? tiers[tierIndex].softCurrency : 0);
    if (first) results.CreditExperience(playerId, tiers[tierIndex].experience);
  });
  // A repeat is a success too, and only the message tells the two apart.
  return {.success = true, .message = first ? "paid" : "already done"};
}

}  // namespace varnokast
