#pragma once

#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace varnokast {

/// The progress of one stage as the phone and the services keep it. Only the won flags are read back.
struct WrapperCampaingStage {
  std::vector<bool> arrayDoneByPlayer;  ///< by tier
  std::vector<int> arrayXp;  ///< by reward tier
  std::vector<int> arraySoftCurrencyReward;  ///< by reward tier
  std::vector<int> arraySoCampaignStageIdCompletedRequeriment;

  RECORD(WrapperCampaingStage,
         (arrayDoneByPlayer, arrayXp, arraySoftCurrencyReward, arraySoCampaignStageIdCompletedRequeriment))
};

/// The progress of one campaign, a stage an entry, in stage order.
struct WrapperCampaing {
  std::vector<WrapperCampaingStage> arrayCampaignStages;

  RECORD(WrapperCampaing, (arrayCampaignStages))
};

}  // namespace varnokast
