#include "game/campaign/objectives/objective_campaing_stage.h"

#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/objectives/objective_text.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ObjectiveCampaingStage::Setup(Ref<SOObjectiveCampaingStage> objective) {
  soObjectiveCampaingStage = std::move(objective);
  // On the campaign map, before the stage is played.
  if (textObjectiveDescription) ShowObjective(*textObjectiveDescription, soObjectiveCampaingStage, *this, false);
}

}  // namespace varnokast
