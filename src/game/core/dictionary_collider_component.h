#pragma once

#include "game/core/extensions.h"
#include "game/core/scriptable_event.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace varnokast {

/// Shared by all registries, so that an id names one collider whichever channel carries it.
inline PerRuntime<int> nextColliderId;

/// Turns the colliders that a query hits into the components that own them.
template <class T>
class DictionaryColliderComponent : public Component {
 public:
  static constexpr int kCreationOrder = -1;

  /// Raised with a collider's id after it is added, and before it is removed.
  Ref<ScriptableEvent<int>> svComponentAdded;
  Ref<ScriptableEvent<int>> svComponentRemoved;

  /// False when it was registered already; the old entry stays.
  bool AddCollider(const Collider& collider, Ref<T> component) {
    const int id = (*nextColliderId)++;
    if (!dictionaryCollider_Component.try_emplace(&collider, Entry{id, std::move(component)}).second) return false;
    if (svComponentAdded) svComponentAdded->ExecuteEvent(id);
    return true;
  }

  /// False when it was not registered.
  bool RemoveCollider(const Collider& collider) {
    const auto found = dictionaryCollider_Component.find(&collider);
    if (found == dictionaryCollider_Component.end()) return false;
    if (svComponentRemoved) svComponentRemoved->ExecuteEvent(found->second.id);
    dictionaryCollider_Component.erase(&collider);
    return true;
  }

  /// Null for a missing or unregistered collider.
  T* GetComponent(const Collider* collider) const {
    const auto found = dictionaryCollider_Component.find(collider);
    return found != dictionaryCollider_Component.end() ? found->second.component.Get() : nullptr;
  }

  /// The owner of the nearest collider in the sphere: null if that one is unregistered, whatever lies farther.
  T* GetComponentMoreNearToPosition(Vec3 position, float radius, LayerMask mask) const {
    return GetComponent(
        ExtensionDistances::GetComponentMoreNearToPositionXZ(position, OverlapSphere(position, radius, mask)));
  }

  /// Appends one entry for each registered collider in the sphere. Whether there was any.
  bool GetComponentsAroundPosition(Vec3 position, float radius, LayerMask mask, std::vector<Ref<T>>& found) const {
    const size_t before = found.size();
    for (const Collider* collider : OverlapSphere(position, radius, mask)) {
      if (T* component = GetComponent(collider)) found.push_back(component);
    }
    return found.size() > before;
  }

 private:
  struct Entry {
    int id;
    Ref<T> component;
  };

  /// Not by address, which a later collider may inherit from one that was never removed.
  std::unordered_map<Ref<const Collider>, Entry> dictionaryCollider_Component;

  AUTHORED(DictionaryColliderComponent, Component, (svComponentAdded, svComponentRemoved))
};

}  // namespace varnokast
