#include "game/campaign/objectives/objective_campaing_stage.h"

#include "game/campaign/data/so_campaing_stage.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ObjectiveCampaingStage::Setup(Ref<SOObjectiveCampaingStage> objective) {
  soObjectiveCampaingStage = std::move(objective);
  if (textObjectiveDescription)
    textObjectiveDescription->SetText(soObjectiveCampaingStage->localizedObjectiveDescription);
}

}  // namespace varnokast
