#pragma once

#include "game/campaign/data/so_campaing_stage.h"

namespace varnokast {

/// Stages that are played in turn, all with one empire.
class SOCampaing : public Asset {
 public:
  Ref<SOEmpire> soPlayerEmpireToPlayCampaign;
  std::vector<Ref<SOCampaingStage>> arraySoCampaingStages;

  AUTHORED(SOCampaing, Asset, (soPlayerEmpireToPlayCampaign, arraySoCampaingStages))
};

}  // namespace varnokast
