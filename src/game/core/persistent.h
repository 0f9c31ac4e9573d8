#pragma once

#include "platform/scene/scenes.h"

namespace varnokast {

/// The base of a service that lasts for the whole run. The first one is kept across scenes, with its object; a copy
/// that a reloaded scene brings destroys its object and does nothing else.
template <class T>
class Persistent : public Component {
 public:
  static constexpr int kCreationOrder = -100;
  static inline Published<T> Instance;

 protected:
  /// The creation hook of the one that is kept.
  virtual void OnKept() {}

 private:
  void OnCreate() final {
    if (Instance) {
      Destroy(GetObject());
      return;
    }
    Instance = static_cast<T*>(this);
    Scenes().KeepAcrossScenes(GetObject());
    OnKept();
  }
};

}  // namespace varnokast
