#pragma once

#include "platform/scene/scenes.h"

namespace varnokast {

/// An `Instance` that is searched for in the loaded scenes when it is first read, and again once it is destroyed.
template <class T>
class FoundInScene : public InstanceAccess<T, FoundInScene<T>> {
 public:
  /// `kind` opens the warning about a missing one.
  explicit FoundInScene(std::string_view kind) : kind(kind) {}

  const Ref<T>& Find() const {
    if (!*cached) *cached = FindByType<T>();
    if (!*cached) LogWarning("{} with name: {} does exits in scene, please setup.", kind, TypeName<T>());
    return *cached;
  }

  /// Never searches.
  const Ref<T>& Cached() const { return *cached; }

 private:
  std::string_view kind;
  PerRuntime<Ref<T>> cached;
};

/// The base of a manager that a scene has one of.
template <class T>
class Singleton : public Component {
 public:
  static inline const FoundInScene<T> Instance{"Singleton"};

  /// Whether one has been found and still exists. It starts no search, so it is the test to use during a teardown.
  static bool SingletonExist() { return static_cast<bool>(Instance.Cached()); }
  static Ref<T> FindInstanceInScene() { return FindByType<T>(); }

  static void DestroySingleton() {
    if (SingletonExist()) Destroy(Instance->GetObject());
  }

  static void CreateInstanceAndDontDestroy() {
    if (Instance) Scenes().KeepAcrossScenes(Instance->GetObject());
  }
};

}  // namespace varnokast
