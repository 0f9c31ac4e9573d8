#pragma once

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Counts channels, each once, and completes when all of them have been raised while it was enabled.
class CompleteProgressScriptableEvent : public Component {
 public:
  std::vector<Ref<ScriptableEventEmpty>> arraySeAddProgressComplete;
  /// Deactivates its object on completing. Otherwise it completes again at every check.
  bool executeOnCompleteOnceOnly = true;
  float intervalTimeToExecuteOnComplete = 1;  ///< seconds before the first check, and after each completion
  bool testMode = false;  ///< completes whatever the count
  Event<float> OnProgress;
  Event<> OnComplete;

  float ProgressNormalized() const;

 private:
  struct WrapperAddCompleteProgress {
    bool executed = false;
  };

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void AddCompleteProgress(size_t channel);

  std::vector<WrapperAddCompleteProgress> arrayWrapperAddCompleteProgress;  ///< one a channel
  size_t actualProgressComplete = 0;
  float actualIntervalTimeToExecuteOnComplete = 0;

  AUTHORED(CompleteProgressScriptableEvent, Component,
           (arraySeAddProgressComplete, executeOnCompleteOnceOnly, intervalTimeToExecuteOnComplete, testMode,
            OnProgress, OnComplete))
};

}  // namespace varnokast
