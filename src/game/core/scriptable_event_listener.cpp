/*
 * Turns a raise of an event channel into a raise of orvaneEvent while the component is enabled, at
 * once or after delayToExecute seconds.
 */
#include "game/core/scriptable_event_listener.h"

namespace varnokast {

void ScriptableEventListener::OnEnable() {
  if (scriptableEventEmpty) scriptableEventEmpty->Subscribe({this, &ScriptableEventListener::Respond});
}

void ScriptableEventListener::OnDisable() {
  // Names the same object and method as OnEnable, which is what identifies the subscription to
  // drop.
  if (scriptableEventEmpty) scriptableEventEmpty->Unsubscribe({this, &ScriptableEventListener::Respond});
}

void ScriptableEventListener::Respond() {
  if (delayToExecute > 0) {
    StartSequence(CouRespondLater());
  } else {
    orvaneEvent.Raise();
  }
}

Sequence ScriptableEventListener::CouRespondLater() {
  co_await Seconds(delayToExecute);
  orvaneEvent.Raise();
}

}  // namespace varnokast
