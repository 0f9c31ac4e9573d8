#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/defence/building_behaviour_attack.h"
#include "game/buildings/entity/building.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/damage/bleeding.h"
#include "support/rig.h"

namespace varnokast {
namespace {

template <class T>
bool Lists(const std::vector<Ref<T>>& list, const Ref<T>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

class ShippedEmpires : public testing::Test {
 protected:
  ShippedEmpires() {
    rig.Start();
    empires = Content::Current().Load<DictionarySOEmpiresBattle>("battle/players").arraySOEmpires;
  }

  Rig rig;
  Empires empires;
};

TEST_F(ShippedEmpires, HaveTheSameIdsInBattlesAndOutside) {
  EXPECT_EQ(Content::Current().Load<DictionarySOEmpiresLobby>("empires/registry").arraySOEmpires, empires);
}

TEST_F(ShippedEmpires, ListAllThatTheirBuildingsUseAndOneCostForEachType) {
  for (const Ref<SOEmpire>& empire : empires) {
    OrderedSet<Ref<SOBuildingType>> types;
    for (const Ref<SOBuildingCreateCost>& cost : empire->arraySOBuildingsCreateCost) {
      SCOPED_TRACE(cost->ContentId());
      const Ref<SOBuilding>& building = cost->prefabBuilding->soBuilding;
      EXPECT_TRUE(types.insert(cost->soBuildingType));
      EXPECT_TRUE(Lists(empire->arraySOBuildings, building));
      EXPECT_TRUE(Lists(empire->arraySOUnitBattles, building->soUnitBattleInsideBuilding));
      EXPECT_LE(building->arraySoUnitCreateCostThatCanCreate.size(), 2);
      for (const auto& unit : building->arraySoUnitCreateCostThatCanCreate)
        EXPECT_TRUE(Lists(empire->arraySOUnitCreateCost, unit));
      for (const auto& technology : building->arraySoTechnologiesThatCanResearch)
        EXPECT_TRUE(Lists(empire->arraySOTechnologies, technology));

      const bool housing = cost->soBuildingType->Name() == "house" || cost->soBuildingType->Name() == "town_center";
      EXPECT_EQ(building->quantityMaxPopulationAdd > 0, housing);
      if (cost->prefabBuilding->GetComponent<BuildingBehaviourAttack>()) {
        // A tower shoots with its figures as they stand.
        const SOUnitBattle& garrison = *building->soUnitBattleInsideBuilding;
        for (const auto* bonuses :
             {&garrison.arraySoTechnologiesToImproveDamage, &garrison.arraySoTechnologiesToImproveArmor,
              &garrison.arraySoTechnologiesToImproveVisionRange, &garrison.arraySoTechnologiesToImproveAttackRange,
              &garrison.arraySoTechnologiesToImproveMinAttackRange, &garrison.arraySoTechnologiesToImproveAccuracy,
              &garrison.arraySoTechnologiesToImproveDamagerMakerRadius,
              &garrison.arraySoTechnologiesToImproveAttackingAnimationTime,
              &garrison.arraySoTechnologiesToImproveProjectileAnimationTime,
              &garrison.arraySoTechnologiesToImproveAttackReloadTime}) {
          EXPECT_THAT(*bonuses, testing::IsEmpty());
        }
      }

      const auto& bleeding = *cost->prefabBuilding->GetComponent<RemoveHealthPointsByBleedingDamageComponent>();
      EXPECT_GT(0.9f * building->healthPoints / cost->buildTime,
                bleeding.quantityHealthPoints / bleeding.intervalTimeToRemoveHealthPoints);
    }
  }
}

TEST_F(ShippedEmpires, CanReachEverythingFromATownCenter) {
  for (const Ref<SOEmpire>& empire : empires) {
    OrderedSet<Ref<Asset>> reached;
    const auto met = [&](const auto& needs) {
      return std::ranges::all_of(needs, [&](const auto& need) { return reached.contains(need); });
    };
    for (size_t before = SIZE_MAX; std::exchange(before, reached.size()) != reached.size();) {
      for (const Ref<SOBuildingCreateCost>& cost : empire->arraySOBuildingsCreateCost) {
        if (!met(cost->arraySoTechnologiesRequerimentToBuild)) continue;
        reached.insert(cost);
        const SOBuilding& building = *cost->prefabBuilding->soBuilding;
        for (const auto& unit : building.arraySoUnitCreateCostThatCanCreate) reached.insert(unit);
        for (const auto& technology : building.arraySoTechnologiesThatCanResearch) {
          if (met(technology->arrayTechnologiesRequired)) reached.insert(technology);
        }
      }
    }
    for (const auto& cost : empire->arraySOBuildingsCreateCost)
      EXPECT_TRUE(reached.contains(cost)) << cost->ContentId();
    for (const auto& cost : empire->arraySOUnitCreateCost) EXPECT_TRUE(reached.contains(cost)) << cost->ContentId();
    for (const auto& technology : empire->arraySOTechnologies) {
      EXPECT_NE(reached.contains(technology), technology->Name().starts_with("zone_")) << technology->ContentId();
    }
  }
}

}  // namespace
}  // namespace varnokast
