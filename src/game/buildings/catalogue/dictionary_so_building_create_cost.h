#pragma once

#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/economy/resource_amounts.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The building costs of the battle's empires, by the ids that travel. Every peer fills it in the same order.
class DictionarySOBuildingCreateCost : public Component {
 public:
  static inline Published<DictionarySOBuildingCreateCost> Instance;

  Ref<SOBuildingType> soBuildingTypeMarket;

  void AddSOBuildingCreateCostFromEmpireId(uint8_t empireId);
  /// A battle royale needs no technologies to build, and gives each player one free market. The edit is made on the
  /// shared asset and undone when the battle's scene goes.
  SOBuildingCreateCost& SetupBuildingCreateCostRelativeToBattleMode(SOBuildingCreateCost& cost);

  /// Empty for an id outside the catalogue.
  Ref<SOBuildingCreateCost> operator[](uint16_t id) const;

 private:
  struct WrapperSoBuildingCreateCostModified {
    struct Values {
      ResourceAmounts price;
      uint8_t restriction;
      std::vector<Ref<SOTechnology>> technologies;
    };
    Ref<SOBuildingCreateCost> soBuildingCreateCostOriginal;
    Values soBuildingCreateCostRightValues;
  };

  void OnCreate() override { Instance = this; }
  void OnDisable() override;

  std::vector<Ref<SOBuildingCreateCost>> listSOBuildingCreateCost;
  std::vector<WrapperSoBuildingCreateCostModified> listWrapperSoBuildingCreateCostModified;

  AUTHORED(DictionarySOBuildingCreateCost, Component, (soBuildingTypeMarket))
};

}  // namespace varnokast
