#pragma once

#include "game/buildings/catalogue/so_technology.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The technologies of the battle's empires, by the ids that travel. Every peer fills it in the same order.
class DictionarySOTechnology : public Component {
 public:
  static inline Published<DictionarySOTechnology> Instance;

  /// Raised for each empire that adds any.
  Event<> OnTechnologiesUpdated;

  void AddSOTechnologyFromSoEmpireId(uint8_t empireId);
  size_t QuantityTechnologies() const { return listSOTechnology.size(); }
  /// Empty for an id outside the catalogue.
  Ref<SOTechnology> operator[](uint16_t id) const;

 private:
  void OnCreate() override { Instance = this; }

  std::vector<Ref<SOTechnology>> listSOTechnology;

  AUTHORED(DictionarySOTechnology, Component, ())
};

}  // namespace varnokast
