/*
 * Registries that find the building or the building template a collider belongs to. Each publishes
 * itself when created, so lookups have to come later.
 */
#pragma once

#include "game/core/dictionary_collider_component.h"

namespace varnokast {

class Building;
class TemplateBaseToBuilding;

class DictionaryColliderBuilding : public DictionaryColliderComponent<Building> {
 public:
  // Declared in each registry, so that code templated on the registry type reaches the right one.
  static inline Published<DictionaryColliderBuilding> Instance;

 private:
  void OnCreate() override { Instance = this; }

  AUTHORED(DictionaryColliderBuilding, DictionaryColliderComponent, ())
};

class DictionaryColliderTemplateBaseToBuilding : public DictionaryColliderComponent<TemplateBaseToBuilding> {
 public:
  static inline Published<DictionaryColliderTemplateBaseToBuilding> Instance;

 private:
  void OnCreate() override { Instance = this; }

  AUTHORED(DictionaryColliderTemplateBaseToBuilding, DictionaryColliderComponent, ())
};

}  // namespace varnokast
