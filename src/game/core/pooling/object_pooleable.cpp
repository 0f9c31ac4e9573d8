/*
 * Takes a pool member through its lending and its return. Each change places the object or
 * switches it first and notifies the observers last, so that they find the new state already in
 * force.
 */
#include "game/core/pooling/object_pooleable.h"

namespace varnokast {

void PooleableObject::InstantiateFromPool(Vec3 position, Quat rotation, Ref<SceneObject> parent) {
  Place(position, rotation, parent);
  // Cleared before activation, so whatever runs when the object becomes active already sees it as
  // taken.
  SetDestroyed(false);
  GetObject().SetActive(true);
  NotifyToObservers(PooleableUnitNotyfications::InstantiateFromPool);
}

void PooleableObject::InstantiateFromPoolFirstTime(Vec3 position, Quat rotation, Ref<SceneObject> parent,
                                                   bool initDefault) {
  Place(position, rotation, parent);
  if (!initDefault) GetObject().SetActive(true);
  // A member made ahead of need is marked free at once, which lets the next request take it; one
  // made for a request starts as taken.
  SetDestroyed(initDefault);
  NotifyToObservers(initDefault ? PooleableUnitNotyfications::InstantiateFromPoolInitDefault
                                : PooleableUnitNotyfications::InstantiateFromPoolFirstTime);
}

void PooleableObject::DestroyPooleableObject() {
  GetObject().SetActive(false);
  SetDestroyed(true);
  NotifyToObservers(PooleableUnitNotyfications::Destroyed);
}

void PooleableObject::Place(Vec3 position, Quat rotation, Ref<SceneObject> parent) {
  GetObject().SetPosition(position);
  GetObject().SetRotation(rotation);
  GetObject().SetParent(parent);
}

}  // namespace varnokast
