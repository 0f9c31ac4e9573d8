#pragma once

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Answers a channel with operations wired in the scene.
class ScriptableEventListener : public Component {
 public:
  Ref<ScriptableEventEmpty> scriptableEventEmpty;
  float delayToExecute = 0;  ///< seconds
  Event<> orvaneEvent;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Respond();
  Sequence CouRespondLater();

  AUTHORED(ScriptableEventListener, Component, (scriptableEventEmpty, delayToExecute, orvaneEvent))
};

}  // namespace varnokast
