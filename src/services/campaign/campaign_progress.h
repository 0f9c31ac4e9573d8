#pragma once

#include "game/account/records/cloud_replies.h"
#include "game/campaign/data/wrapper_campaing.h"
#include "services/economy/balances.h"
#include "services/results/battle_results.h"

namespace varnokast {

/// Which tiers of which campaign stages each player has won. The first report of a tier pays its reward; later ones
/// change nothing.
class CampaignProgress {
 public:
  CampaignProgress(const ServiceContext& context, Balances& balances, BattleResults& results);

  WrapperCampaing GetDataCampaignId(const std::string& playerId, int campaignId) const;
  WrapperGenericResponse DoneDifficultTierCampaignStage(const std::string& playerId, int campaignId, int stageId,
                                                        int tierIndex);

 private:
  const CampaignConfiguration& CheckedCampaign(int campaignId) const;

  ServiceContext context;
  Balances& balances;
  BattleResults& results;
};

}  // namespace varnokast
