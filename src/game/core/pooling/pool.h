#pragma once

#include "game/core/pooling/object_pooleable.h"
#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"

namespace varnokast {

/// The members made from one template.
struct ObjectPoolWrapper {
  Ref<SceneObject> goPool;
  int initPooledQuantity = 0;  ///< how many to make ahead of need
  std::vector<Ref<IObjectPooleable>> listObjectsPooleables;  ///< oldest first

  /// The first free member, or a new one. Empty when the template is no pool member.
  Ref<Component> Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent, bool initDefault);
  void InstantiateDefaultInit();
  /// Forgets the members, which go with their scene.
  void CleanUp() { listObjectsPooleables.clear(); }

 private:
  Ref<Component> Grow(Vec3 position, Quat rotation, Ref<SceneObject> parent, bool initDefault);

  RECORD(ObjectPoolWrapper, (goPool, initPooledQuantity))
};

class SOPoolObjects : public Asset {
 public:
  std::vector<ObjectPoolWrapper> arrayObjectPoolWrapper;

 private:
  void OnLoaded() override;

  AUTHORED(SOPoolObjects, Asset, (arrayObjectPoolWrapper))
};

/// Reuses short-lived effects in place of making and destroying them. It creates nothing of a template that its asset
/// does not list.
class Pool : public Singleton<Pool> {
 public:
  static constexpr int kCreationOrder = -1;

  Ref<SOPoolObjects> soPoolObjects;
  /// When set, members are made ahead of need on this channel and not at the start.
  Ref<ScriptableEventEmpty> seInitDefaultObjects;

  /// Gives the component T of the member's object.
  template <class T = Component>
  Ref<T> InstantiateGameObjectPooleable(const Ref<SceneObject>& source, Vec3 position, Quat rotation = {},
                                        Ref<SceneObject> parent = {}, bool initDefault = false) {
    ObjectPoolWrapper* wrapper = WrapperOf(source);
    const Ref<Component> member = wrapper ? wrapper->Instantiate(position, rotation, parent, initDefault) : nullptr;
    return member ? member->GetComponent<T>() : nullptr;
  }

  void InstantiateGameObjectPooleableDefaultInit(const Ref<SceneObject>& source);
  void InitDefaultObjects();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  ObjectPoolWrapper* WrapperOf(const Ref<SceneObject>& source) const;

  std::unordered_map<Ref<SceneObject>, ObjectPoolWrapper*> dictionaryObjectPoolWrapper;

  AUTHORED(Pool, Singleton, (soPoolObjects, seInitDefaultObjects, InitDefaultObjects))
};

}  // namespace varnokast
