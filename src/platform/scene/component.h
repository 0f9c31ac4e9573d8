#pragma once

#include "platform/scene/coroutine.h"
#include "platform/scene/scene_object.h"

namespace varnokast {

/// Behaviour on a scene object. A failure in a hook is logged and ends only that call.
class Component : public Object {
 public:
  /// Hide this with a lower number to be created, and destroyed, before the components that come and go with it.
  static constexpr int kCreationOrder = 0;
  static constexpr int kPrefetchWaves = 5;

  SceneObject& GetObject() const {
    if (!attachedTo) throw EmptyReference("the component's object is gone");
    return *attachedTo;
  }
  Vec3 Position() const { return GetObject().Position(); }

  /// Its own flag, `enabled` in content.
  bool IsEnabled() const { return enabledSelf; }
  void SetEnabled(bool value);
  /// Between its enable hook and its disable hook.
  bool IsActiveAndEnabled() const { return stage.live; }

  template <class T>
  Ref<T> GetComponent() const {
    return GetObject().GetComponent<T>();
  }

  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return GetObject().GetComponentInChildren<T>(search);
  }

  template <class T>
  Ref<T> GetComponentInParent() const {
    return GetObject().GetComponentInParent<T>();
  }

  /// Runs it up to its first wait. It ends when the object is deactivated (not when the component is disabled), and on
  /// an inactive object it does not start.
  SequenceHandle StartSequence(Sequence sequence);
  void StopAllSequences();

 protected:
  /// Once, when its object is first active, enabled or not. All that awake together are created before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if it was created. The objects and components destroyed with it can still be read.
  virtual void OnDestroy() {}
  /// Its OnLateUpdate is not called again: for one that has nothing to do in this runtime.
  void LeaveLateUpdates() { stage.lateUpdates = false; }
  /// Its object, or null once it has none, for code that must not throw.
  const SceneObject* RawObject() const { return attachedTo; }

 private:
  friend class World;
  friend class SceneObject;

  // A class that does not override one of these is not called for it again.
  virtual void OnUpdate() { stage.updates = false; }
  virtual void OnLateUpdate() { stage.lateUpdates = false; }
  /// The walk over the late updates calls this in `kPrefetchWaves` waves, the first that many components before its
  /// late update and each of the others one component later, for it to ask the memory for what its late update will
  /// read: what it finds through references lies in blocks of its own, each known only once the one before has come.
  /// A wave reads nothing that the waves before it did not ask for, and nothing that may be gone. It must not throw.
  virtual void PrefetchLateUpdate(int /*wave*/) { stage.prefetchesLateUpdate = false; }
  /// Its object changed layer, or moved in the world for the first time since its pose was last read. Only take note.
  virtual void OnMoved() { hearsMoves = false; }

  struct Stage {
    bool created = false;
    bool live = false;
    bool started = false;
    bool updates = true;
    bool lateUpdates = true;
    bool prefetchesLateUpdate = true;
    bool listedForUpdate = false;
    bool listedForLateUpdate = false;
    bool doomed = false;
    bool dying = false;
  };

  SceneObject* attachedTo = nullptr;
  std::vector<SequenceHandle> startedSequences;
  Stage stage;
  bool enabledSelf = true;
  bool hearsMoves = true;

  AUTHORED(Component, Object, (SetEnabled))
};

}  // namespace varnokast
