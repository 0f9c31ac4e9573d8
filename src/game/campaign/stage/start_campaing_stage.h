#pragma once

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Starts a stage's scripting once the battle has begun, on the phone that hosts it: the creators, timelines,
/// conversation and objectives all hang on its channel.
class StartCampaingStage : public Component {
 public:
  Event<> OnStageStarted;

  Ref<ScriptableEventEmpty> seStartCampaingStage;

 private:
  void OnStart() override { StartSequence(CouStartStage()); }
  Sequence CouStartStage();

  AUTHORED(StartCampaingStage, Component, (OnStageStarted, seStartCampaingStage))
};

}  // namespace varnokast
