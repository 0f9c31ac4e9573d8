#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class SOObjectiveCampaingStage;
class UiText;

/// One objective in the description of a stage on the campaign map.
class ObjectiveCampaingStage : public Component {
 public:
  Ref<UiText> textObjectiveDescription;
  Ref<SOObjectiveCampaingStage> soObjectiveCampaingStage;

  void Setup(Ref<SOObjectiveCampaingStage> objective);

  AUTHORED(ObjectiveCampaingStage, Component, (textObjectiveDescription))
};

}  // namespace varnokast
