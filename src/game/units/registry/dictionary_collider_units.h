/*
 * Turns a collider met in a physics query into the Unit it belongs to, through one shared instance
 * published on creation.
 */
#pragma once

#include "game/core/dictionary_collider_component.h"

namespace varnokast {

class Unit;

class DictionaryColliderUnits : public DictionaryColliderComponent<Unit> {
 public:
  static inline Published<DictionaryColliderUnits> Instance;

 private:
  void OnCreate() override { Instance = this; }

  AUTHORED(DictionaryColliderUnits, DictionaryColliderComponent, ())
};

}  // namespace varnokast
