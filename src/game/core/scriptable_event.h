/*
 * Passes calls from whoever raises a channel to its listeners, with no value or with one of type
 * T. The listeners sit in a private Event behind the subscribe and raise methods. A channel with a
 * value also remembers it and can replay it to a newcomer. Because a channel outlives the scene, a
 * component has to unsubscribe before it goes, as Pool does in OnDisable.
 */
#pragma once

// Channels are assets, so components that know nothing of each other can raise and hear the same one. They keep their
// listeners and last value from scene to scene.

#include "platform/scene/asset.h"
#include "platform/scene/scene_object.h"

namespace varnokast {

class ScriptableEventEmpty : public Asset {
 public:
  void Subscribe(Listener<> listener) { actionEvent.Add(std::move(listener)); }
  // Finds the listener by comparison, so the caller may build an equal one anew and need not keep
  // the first.
  void Unsubscribe(const Listener<>& listener) { actionEvent.Remove(listener); }
  void UnsubscribeAllOf(const Object* owner) { actionEvent.RemoveAllOf(owner); }
  // Drops the listeners of all subscribers, not just the caller's.
  void RemoveAllListerners() { actionEvent.Clear(); }
  void ExecuteEvent() { actionEvent.Raise(); }

 private:
  Event<> actionEvent;

  AUTHORED(ScriptableEventEmpty, Asset, (actionEvent, ExecuteEvent))
};

template <class T>
class ScriptableEvent : public Asset {
 public:
  // Until the first raise it is T{} or the authored value, and a replay passes that on.
  T lastValue{};  ///< of the last raise that has finished
  bool notifyLastValueToLastSubcripter = false;  ///< a new subscriber is called at once with `lastValue`

  void Subscribe(Listener<T> listener) {
    // Copied, not moved, since the next line may still call it.
    actionEvent.Add(listener);
    // Only the newcomer is called; the other listeners hear nothing.
    if (notifyLastValueToLastSubcripter) listener(lastValue);
  }
  void Unsubscribe(const Listener<T>& listener) { actionEvent.Remove(listener); }
  void RemoveAllListerners() { actionEvent.Clear(); }

  void ExecuteEvent(T value) {
    // Stored after the listeners have run, so they can compare old and new: when 5 follows 3, they
    // receive 5 and still read 3 in `lastValue`. If a listener raises the channel again, the inner
    // raise finishes first and the outer value is the one that stays.
    actionEvent.Raise(value);
    lastValue = std::move(value);
  }

 private:
  Event<T> actionEvent;

  AUTHORED(ScriptableEvent, Asset, (lastValue, notifyLastValueToLastSubcripter, actionEvent, ExecuteEvent))
};

class ScriptableEventArrayString : public ScriptableEvent<std::vector<std::string>> {
  AUTHORED(ScriptableEventArrayString, ScriptableEvent, ())
};

class ScriptableEventBool : public ScriptableEvent<bool> {
  AUTHORED(ScriptableEventBool, ScriptableEvent, ())
};

// A wider number is cut to its low 8 bits on the way in, so 256 arrives as 0.
class ScriptableEventByte : public ScriptableEvent<uint8_t> {
  AUTHORED(ScriptableEventByte, ScriptableEvent, ())
};

class ScriptableEventFloat : public ScriptableEvent<float> {
  AUTHORED(ScriptableEventFloat, ScriptableEvent, ())
};

class ScriptableEventInt : public ScriptableEvent<int> {
  AUTHORED(ScriptableEventInt, ScriptableEvent, ())
};

class ScriptableEventString : public ScriptableEvent<std::string> {
  AUTHORED(ScriptableEventString, ScriptableEvent, ())
};

// The remembered object may be destroyed with its scene while the channel lives on, so a listener
// that gets a replay must expect an empty Ref.
class ScriptableEventTransform : public ScriptableEvent<Ref<SceneObject>> {
  AUTHORED(ScriptableEventTransform, ScriptableEvent, ())
};

// Holds 0 to 65535; 65536 arrives as 0.
class ScriptableEventUshort : public ScriptableEvent<uint16_t> {
  AUTHORED(ScriptableEventUshort, ScriptableEvent, ())
};

class ScriptableEventVector2 : public ScriptableEvent<Vec2> {
  AUTHORED(ScriptableEventVector2, ScriptableEvent, ())
};

class ScriptableEventVector3 : public ScriptableEvent<Vec3> {
  AUTHORED(ScriptableEventVector3, ScriptableEvent, ())
};

}  // namespace varnokast
