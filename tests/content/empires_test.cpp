/*
 * Checks the shipped empires against rules on ids, generations, technologies, costs and building
 * links by walking the real content. The fixture starts a rig and copies the battle's list of
 * empires; the tests then follow references from an empire to its costs, from a cost to its
 * prefab, and from there to generations or buildings. Gaia's empire is loaded by path where
 * neutral units matter. Most checks are expectations with a content id attached, so a run goes on
 * past one faulty asset and names it. The last test works differently: it simulates progress
 * through the buildings until nothing new opens up.
 */
#include "content/checks.h"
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
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/damage/bleeding.h"
#include "game/units/entity/unit.h"
#include "game/units/specials/unit_behaviour_battle_mini_boss_skeleton.h"
#include "support/rig.h"

namespace varnokast {
namespace {

// T is deduced from both arguments, so looking for an item of one kind in a list of another does
// not compile.
template <class T>
bool Lists(const std::vector<Ref<T>>& list, const Ref<T>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Gives each test a started rig and its own copy of the empires' list. Members are destroyed in
// reverse order, so the references in the list go before the rig does; keep the rig declared
// first.
class ShippedEmpires : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // A skip in the base's SetUp returns only from that function, so it has to be asked for here
    // before the rig starts and content is loaded.
    if (IsSkipped()) return;
    rig.Start();
    empires = Content::Current().Load<DictionarySOEmpiresBattle>("battle/players").arraySOEmpires;
  }

  Rig rig;
  Empires empires;
};

/// Each technology list of a generation, by the stat that it improves.
std::vector<std::pair<std::string_view, const SOUnitBattle::Technologies*>> TechnologyLists(const SOUnitBattle& unit) {
  // The pairs point into the unit's own vectors and copy none of them, so the unit must outlive
  // the result. The names serve as keys when technologies are counted, so they must differ: two
  // lists under one name would make a technology that is in both look like a repeat.
  std::vector<std::pair<std::string_view, const SOUnitBattle::Technologies*>> lists{
      {"health", &unit.arraySoTechnologiesToImproveHealthPoints},
      {"damage", &unit.arraySoTechnologiesToImproveDamage},
      {"armor", &unit.arraySoTechnologiesToImproveArmor},
      {"vision", &unit.arraySoTechnologiesToImproveVisionRange},
      {"range", &unit.arraySoTechnologiesToImproveAttackRange},
      {"min range", &unit.arraySoTechnologiesToImproveMinAttackRange},
      {"accuracy", &unit.arraySoTechnologiesToImproveAccuracy},
      {"speed", &unit.arraySoTechnologiesToImproveSpeed},
      {"population", &unit.arraySoTechnologiesToImprovePopulationCost},
      {"radius", &unit.arraySoTechnologiesToImproveDamagerMakerRadius},
      {"animation", &unit.arraySoTechnologiesToImproveAttackingAnimationTime},
      {"flight", &unit.arraySoTechnologiesToImproveProjectileAnimationTime},
      {"reload", &unit.arraySoTechnologiesToImproveAttackReloadTime}};
  // The cast of a pointer gives null for other kinds of unit, which then keep just the thirteen
  // common lists. A villager has sixteen.
  if (const auto* villager = dynamic_cast<const SOUnitBattleVillager*>(&unit)) {
    lists.insert(lists.end(), {{"carrying", &villager->arraySoTechnologiesMaxQuantityResourcesCollected},
                               {"gathering", &villager->arraySoTechnologiesIntervalTimeToCollectEachResource},
                               {"portion", &villager->arraySoTechnologiesQuantityResourceCollectedByIntervalTime}});
  }
  return lists;
}

TEST_F(ShippedEmpires, ListEachUnitTypeOnceWithinAByteAndKeepTheNeutralTypesApart) {
  const SOEmpire& gaia = Content::Current().Load<SOEmpire>("empires/gaia/empire");
  OrderedSet<Ref<SOUnitType>> neutral;
  // Types are gathered as well as costs because an empire could bring its own cost asset for a
  // type that gaia already has.
  for (const auto& cost : gaia.arraySOUnitCreateCost) neutral.insert(cost->soUnitType);
  for (const Ref<SOEmpire>& empire : empires) {
    SCOPED_TRACE(empire->empireName);
    // Ids in a battle are a byte.
    EXPECT_LE(empire->arraySOUnitBattles.size(), 256);
    // A byte counts from 0 to 255, so 256 entries still fit and a 257th would have no id left.
    EXPECT_LE(empire->arraySOUnitCreateCost.size(), 256);
    EXPECT_LE(empire->arraySOBuildings.size(), 256);
    EXPECT_LE(empire->arraySOBuildingsCreateCost.size(), 256);
    EXPECT_LE(empire->arraySOTechnologies.size(), 256);
    OrderedSet<Ref<SOUnitType>> types;
    for (const Ref<SOUnitCreateCost>& cost : empire->arraySOUnitCreateCost) {
      // The insert tells whether the type was new, so a second cost for the same type fails here
      // and is named.
      EXPECT_TRUE(types.insert(cost->soUnitType)) << cost->ContentId();
      EXPECT_FALSE(neutral.contains(cost->soUnitType)) << cost->ContentId();
      EXPECT_FALSE(Lists(gaia.arraySOUnitCreateCost, cost)) << cost->ContentId();
    }
    // A generation comes after the one that it follows.
    for (size_t index = 0; index < empire->arraySOUnitBattles.size(); ++index) {
      // The last generation of a chain has no next one, and nothing to compare.
      const Ref<SOUnitBattle>& next = empire->arraySOUnitBattles[index]->soUnitBattleNextGeneration;
      if (!next) continue;
      const auto found = std::ranges::find(empire->arraySOUnitBattles, next);
      // This looks at order alone. A generation at index 4 needs its next one at 5 or later; one
      // that the list lacks is found at the list's end, which is past any index. Whether a unit's
      // generations are listed at all is asked in the test below.
      EXPECT_GT(found - empire->arraySOUnitBattles.begin(), static_cast<ptrdiff_t>(index)) << next->ContentId();
    }
  }
}

// Goes from each cost to its prefab and along the prefab's generations. The array on the prefab,
// the links between generations and the upgrade technologies describe the same chain in three
// ways, and the test holds them to one another.
TEST_F(ShippedEmpires, GiveEveryUnitRulesThatItsOrdersAndGenerationsCanKeep) {
  for (const Ref<SOEmpire>& empire : empires) {
    for (const Ref<SOUnitCreateCost>& cost : empire->arraySOUnitCreateCost) {
      SCOPED_TRACE(cost->ContentId());
      const Unit& unit = *cost->prefabUnit;
      const auto& generations = unit.arraySoUnitBattlePerGeneration;
      // This one is an assertion because the lines after it take the front and subtract 1 from the
      // size, which would wrap round to a huge number at 0. It ends the whole test, not just this
      // unit.
      ASSERT_FALSE(generations.empty());
      // The way back from the first generation must lead to the same cost that led here.
      EXPECT_EQ(generations.front()->soUnitCreateCostOwner, cost);
      // One technology stands for each step between generations: three generations need two, and a
      // unit with a single generation needs none.
      EXPECT_EQ(unit.soTechnologyUpgradeIndexGenerationUnit.size(), generations.size() - 1);
      for (const auto& technology : unit.soTechnologyUpgradeIndexGenerationUnit)
        EXPECT_TRUE(Lists(empire->arraySOTechnologies, technology)) << technology->ContentId();

      // Declared outside the loop over levels so that it spans the whole chain. A technology under
      // "health" at levels 0 and 1 fails at the second insert, while one under "health" and
      // "damage" passes, since each stat has its own set.
      std::map<std::string_view, OrderedSet<Ref<SOTechnology>>> counted;
      for (size_t level = 0; level < generations.size(); ++level) {
        const SOUnitBattle& generation = *generations[level];
        SCOPED_TRACE(generation.ContentId());
        EXPECT_TRUE(Lists(empire->arraySOUnitBattles, generations[level]));
        // With three generations, 0 must link to 1, 1 to 2, and 2 to nothing, so that the chain
        // ends where the array does.
        EXPECT_EQ(generation.soUnitBattleNextGeneration,
                  level + 1 < generations.size() ? generations[level + 1] : Ref<SOUnitBattle>());
        // Equal health is allowed, since an upgrade may improve something else. Level 0 has no
        // predecessor.
        if (level > 0) EXPECT_GE(generation.healthPoints, generations[level - 1]->healthPoints);
        // Only these three are selected and ordered.
        const UnitBehaviourType kind = generation.unitBehaviourType;
        EXPECT_TRUE(kind == UnitBehaviourType::Worker || kind == UnitBehaviourType::Attacker ||
                    kind == UnitBehaviourType::Hero)
            << EnumName(kind);
        EXPECT_GT(generation.attackReloadTime, 0);
        // Workers and units with a projectile effect are exempt; a fighter without one needs a
        // range of at least 1.
        if (kind != UnitBehaviourType::Worker && !generation.sOProjectileEffect) EXPECT_GE(generation.attackRange, 1);
        // A generation adds a technology's value as many times as the chain lists it.
        for (const auto& [stat, technologies] : TechnologyLists(generation)) {
          for (const Ref<SOTechnology>& technology : *technologies) {
            EXPECT_TRUE(Lists(empire->arraySOTechnologies, technology)) << technology->ContentId();
            EXPECT_TRUE(counted[stat].insert(technology)) << technology->ContentId() << " twice for " << stat;
          }
        }
      }
    }
  }
}

TEST_F(ShippedEmpires, GiveTheBlastsTheirRadiusAndLetTheBossFinishEachStrike) {
  // Both kinds are found by their path, so renaming a folder means changing it here too. Only the
  // first generation is looked at.
  for (const char* kind : {"bomber", "wrecking_bones"}) {
    EXPECT_GT(Content::Current()
                  .Load<SOUnitBattle>(fmt::format("empires/zovezivuzir/units/{}/first", kind))
                  .damagerMakerRadius,
              0)
        << kind;
  }
  const SOEmpire& gaia = Content::Current().Load<SOEmpire>("empires/gaia/empire");
  int bosses = 0;
  for (const Ref<SOUnitCreateCost>& cost : gaia.arraySOUnitCreateCost) {
    // Gaia's other units have no such component and are passed over.
    const auto* boss = cost->prefabUnit->GetComponent<UnitBehaviourBattleMiniBossSkeleton>().Get();
    if (!boss) continue;
    ++bosses;
    // A strike and its reload together must last at least as long as the lock on behaviour
    // changes. With an attack time of 2 and a reload of 3, a lock of 5 passes and one of 6 fails,
    // because the next strike would fall due while the lock still held.
    EXPECT_GE(boss->mainAttackTime + boss->reloadTimeOfMainAttack, boss->timeToRestrictAnyBehaviourChangeInMainAttack);
    EXPECT_GE(boss->secondaryAttackTime + boss->reloadTimeOfSecondaryAttack,
              boss->timeToRestrictAnyBehaviourChangeInSecondaryAttack);
  }
  // Without this count the loop would pass even if no unit had the component.
  EXPECT_EQ(bosses, 1);
}

TEST_F(ShippedEmpires, HaveTheSameIdsInBattlesAndOutside) {
  // Vectors are equal only with the same elements in the same order, so an empire's position must
  // match in both lists.
  EXPECT_EQ(Content::Current().Load<DictionarySOEmpiresLobby>("empires/registry").arraySOEmpires, empires);
}

TEST_F(ShippedEmpires, GiveEachTypeAnIdOfItsOwnAndListOnceAllThatTheirBuildingsOffer) {
  // Both helpers return what they found, so a failed match prints the offenders rather than a bare
  // false.
  EXPECT_THAT(TypeIdsGivenTwice(), testing::IsEmpty());
  EXPECT_THAT(EmpireListsAtFault(), testing::IsEmpty());
}

// Follows each building's cost to its prefab and data, and asks that all it refers to is in the
// empire's own lists, with no type offered under two costs.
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

      const bool housing = cost->soBuildingType->Name() == "house" || cost->soBuildingType->Name() == "town_center";
      // Comparing two booleans checks both directions: a house or town center must add population,
      // and no other building may.
      EXPECT_EQ(building->quantityMaxPopulationAdd > 0, housing);
      if (cost->prefabBuilding->GetComponent<BuildingBehaviourAttack>()) {
        // A tower shoots with its figures as they stand.
        const SOUnitBattle& garrison = *building->soUnitBattleInsideBuilding;
        // Health, speed and population are absent from this list, so the garrison may name
        // technologies for those. The braces hold pointers, so no vector is copied.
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

      // The component is dereferenced straight away, so each building's prefab has to carry it.
      const auto& bleeding = *cost->prefabBuilding->GetComponent<RemoveHealthPointsByBleedingDamageComponent>();
      // Compares two rates: the health gained for each unit of build time, and the health lost to
      // bleeding. With 1000 health and a build time of 90 the gain is 10, so a loss of 9 passes
      // and a loss of 10 fails, as the building would no longer gain.
      EXPECT_GT(0.9f * building->healthPoints / cost->buildTime,
                bleeding.quantityHealthPoints / bleeding.intervalTimeToRemoveHealthPoints);
    }
  }
}

// Repeats passes over the buildings, adding what each allows, until a pass adds nothing. Several
// passes are needed because a technology researched in a later building may open an earlier one in
// the list.
TEST_F(ShippedEmpires, CanReachEverythingFromATownCenter) {
  for (const Ref<SOEmpire>& empire : empires) {
    OrderedSet<Ref<Asset>> reached;
    // An empty list of needs counts as met, which is how the first pass gets started with nothing
    // reached yet.
    const auto met = [&](const auto& needs) {
      return std::ranges::all_of(needs, [&](const auto& need) { return reached.contains(need); });
    };
    // The exchange stores the present size and returns the one before. SIZE_MAX lets the first
    // pass run: SIZE_MAX against 0 goes on, 0 against 5 goes on, 5 against 5 stops. Nothing is
    // removed from the set, so the loop ends.
    for (size_t before = SIZE_MAX; std::exchange(before, reached.size()) != reached.size();) {
      for (const Ref<SOBuildingCreateCost>& cost : empire->arraySOBuildingsCreateCost) {
        if (!met(cost->arraySoTechnologiesRequerimentToBuild)) continue;
        reached.insert(cost);
        const SOBuilding& building = *cost->prefabBuilding->soBuilding;
        // A unit needs no more than a building that offers it, while a technology below also needs
        // its own requirements.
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
      // The comparison is reversed for a reason: technologies named "zone_" must not be reachable
      // through buildings, and all others must be. Either mistake makes the two sides equal.
      EXPECT_NE(reached.contains(technology), technology->Name().starts_with("zone_")) << technology->ContentId();
    }
  }
}

}  // namespace
}  // namespace varnokast
