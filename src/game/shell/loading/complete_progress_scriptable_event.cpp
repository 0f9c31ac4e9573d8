/*
 * Turns a list of event channels into a progress value and a completion. A channel's first raise
 * adds to the count and raises `OnProgress` at once, while completion is found in `OnUpdate`, by a
 * check that waits for a timer. So `OnComplete` can come some time after the last `OnProgress`.
 */
#include "game/shell/loading/complete_progress_scriptable_event.h"

#include "game/core/log_configurable.h"

namespace varnokast {

float CompleteProgressScriptableEvent::ProgressNormalized() const {
  // With 3 of 4 channels raised this gives 0.75.
  return InverseLerp(0, arraySeAddProgressComplete.size(), actualProgressComplete);
}

void CompleteProgressScriptableEvent::OnEnable() {
  // Resizing keeps the marks already set, which match the count, so a channel raised before a
  // disable is not counted again.
  arrayWrapperAddCompleteProgress.resize(arraySeAddProgressComplete.size());
  for (size_t channel = 0; channel < arraySeAddProgressComplete.size(); ++channel) {
    // The subscription carries `this`, by which `OnDisable` finds and removes it.
    arraySeAddProgressComplete[channel]->Subscribe({this, [this, channel] { AddCompleteProgress(channel); }});
  }
  actualIntervalTimeToExecuteOnComplete = intervalTimeToExecuteOnComplete;
}

void CompleteProgressScriptableEvent::OnDisable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySeAddProgressComplete) channel->UnsubscribeAllOf(this);
}

void CompleteProgressScriptableEvent::AddCompleteProgress(size_t channel) {
  if (std::exchange(arrayWrapperAddCompleteProgress[channel].executed, true)) return;
  LogConfigurable::LogClientSide(arraySeAddProgressComplete[channel]->Name() + " OnComplete", true);
  ++actualProgressComplete;
  OnProgress.Raise(ProgressNormalized());
}

void CompleteProgressScriptableEvent::OnUpdate() {
  // The frame that brings the timer to zero still returns, so the check falls on the next one.
  if (actualIntervalTimeToExecuteOnComplete > 0) {
    actualIntervalTimeToExecuteOnComplete -= Time::Delta();
    return;
  }
  if (actualProgressComplete < arraySeAddProgressComplete.size() && !testMode) return;
  actualIntervalTimeToExecuteOnComplete = intervalTimeToExecuteOnComplete;
  // Deactivating before the raise means that a listener which activates the object again is not
  // undone here.
  if (executeOnCompleteOnceOnly) GetObject().SetActive(false);
  OnComplete.Raise();
  LogConfigurable::LogClientSide(GetObject().name + " OnComplete", true);
}

}  // namespace varnokast
