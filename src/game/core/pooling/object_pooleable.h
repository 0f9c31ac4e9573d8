#pragma once

#include "game/core/subject.h"

namespace varnokast {

/// A component that a Pool hands out again and again. Each kind decides what being free means for it.
class IObjectPooleable {
 public:
  /// Whether it is free to be handed out.
  virtual bool Destroyed() const = 0;
  virtual void InstantiateFromPool(Vec3 position, Quat rotation, Ref<SceneObject> parent) = 0;
  /// It has just been copied from its template: ahead of need if `initDefault`.
  virtual void InstantiateFromPoolFirstTime(Vec3 position, Quat rotation, Ref<SceneObject> parent,
                                            bool initDefault) = 0;

 protected:
  ~IObjectPooleable() = default;
};

enum class PooleableUnitNotyfications {
  InstantiateFromPool,
  InstantiateFromPoolFirstTime,
  Destroyed,
  InstantiateFromPoolInitDefault,
};

/// The general pool member, which is inactive while it is free and tells its observers of each change. One made ahead
/// of need stays as active as its template is.
class PooleableObject : public Subject, public IObjectPooleable {
 public:
  bool Destroyed() const override { return destroyed; }
  void InstantiateFromPool(Vec3 position, Quat rotation, Ref<SceneObject> parent) override;
  void InstantiateFromPoolFirstTime(Vec3 position, Quat rotation, Ref<SceneObject> parent, bool initDefault) override;
  /// Returns it to its pool.
  virtual void DestroyPooleableObject();

 protected:
  virtual void SetDestroyed(bool value) { destroyed = value; }

 private:
  void Place(Vec3 position, Quat rotation, Ref<SceneObject> parent);

  bool destroyed = false;

  AUTHORED(PooleableObject, Subject, (DestroyPooleableObject))
};

}  // namespace varnokast
