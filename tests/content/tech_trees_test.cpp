/*
 * Compares the tech trees that the game loads with the rules that the services read, empire by
 * empire and item by item. The game's side comes from a running rig, the other from the services'
 * configuration and a content library opened separately. Sizes are asserted before the loops,
 * because one index serves both sides. Each empire ends with its units and buildings held against
 * what a new player owns.
 */
#include <gmock/gmock.h>

#include "content/checks.h"
#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/progression/tech_tree/so_tech_tree_empire.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "platform/base/files.h"
#include "services/configuration/services_configuration.h"
#include "services/economy/tech_tree_catalogue.h"
#include "support/rig.h"

namespace varnokast {
namespace {

class ShippedTechTrees : public ContentTest {};

// The services decide purchases from the same files, so what they read must be what the game shows.
TEST_F(ShippedTechTrees, AreReadAlikeByGameAndServicesAndKeepWhatBattlesOffered) {
  Rig rig;
  rig.Start();
  const Empires empires = Content::Current().Load<DictionarySOEmpiresBattle>("battle/players").arraySOEmpires;
  const ServicesConfiguration services = ServicesConfiguration::Load();
  ASSERT_EQ(services.empires.size(), empires.size());
  ContentLibrary library(ProgramFolder() + "/content");
  for (size_t empireId = 0; empireId < empires.size(); ++empireId) {
    const SOEmpire& empire = *empires[empireId];
    SCOPED_TRACE(empire.empireName);
    ASSERT_TRUE(empire.soTechTreeEmpire);
    EXPECT_EQ(empire.soTechTreeEmpire->ContentId(), services.empires[empireId].techTree);
    const std::vector<Ref<SOTechTreeItem>>& items = empire.soTechTreeEmpire->ArrayTechTreeItems();
    const TechTreeRules rules = TechTreeRules::Read(library, services.empires[empireId].techTree);
    ASSERT_EQ(rules.items.size(), items.size());
    for (size_t id = 0; id < items.size(); ++id) {
      const SOTechTreeItem& item = *items[id];
      SCOPED_TRACE(item.Name());
      // An item's id must be its position in the tree, since ownership is looked up by id further
      // down.
      EXPECT_EQ(item.id, id);
      EXPECT_EQ(rules.items[id].free, item.initiallyResearched);
      EXPECT_EQ(rules.items[id].priceSoftCurrency, item.priceSoftCurrency);
      EXPECT_EQ(rules.items[id].priceHardCurrency, item.priceHardCurrency);
      // The game holds references and the services hold numbers, so the references become ids
      // first. Order counts too: {2, 5} is not {5, 2}.
      std::vector<uint8_t> prerequisites;
      for (const auto& prerequisite : item.arrayItemsResearchedRequired) prerequisites.push_back(prerequisite->id);
      EXPECT_EQ(rules.items[id].prerequisites, prerequisites);
      // Either currency buys what is for sale; a price of 0 would give it away.
      if (!item.initiallyResearched) {
        EXPECT_GT(item.priceSoftCurrency, 0);
        EXPECT_GT(item.priceHardCurrency, 0);
      }
    }
    // What a new player's battles offered before there were trees, they offer still.
    const std::vector<bool> owned = rules.Owned(std::vector<bool>(items.size(), false));
    // The list given to Owned was all false, a player who has bought nothing, so a true entry
    // comes from the rules themselves.
    for (const Ref<SOUnitCreateCost>& cost : empire.arraySOUnitCreateCost) {
      ASSERT_TRUE(cost->soTechTreeItemRequeriment) << cost->ContentId();
      // The id alone would not do: item 3 of another empire's tree would pass as item 3 of this
      // one.
      EXPECT_TRUE(std::ranges::find(items, cost->soTechTreeItemRequeriment) != items.end()) << cost->ContentId();
      EXPECT_TRUE(owned.at(cost->soTechTreeItemRequeriment->id)) << cost->ContentId();
    }
    for (const Ref<SOBuildingCreateCost>& cost : empire.arraySOBuildingsCreateCost) {
      // Asserted because the requirement's id is read below.
      ASSERT_TRUE(cost->soTechTreeItemRequeriment) << cost->ContentId();
      EXPECT_TRUE(std::ranges::find(items, cost->soTechTreeItemRequeriment) != items.end()) << cost->ContentId();
      EXPECT_TRUE(owned.at(cost->soTechTreeItemRequeriment->id)) << cost->ContentId();
    }
  }
}

}  // namespace
}  // namespace varnokast
