/*
 * Finds what breaks the game's own rules in the content of the current runtime, and gates the
 * tests of shipped content. TypeIdsGivenTwice reads the definitions in the library's files, while
 * EmpireListsAtFault follows the references of loaded empires and their buildings. Both turn what
 * they find into messages through At, which puts file and line in front. ContentTest::SetUp loads
 * everything once and skips its tests when that finds errors.
 */
#include "content/checks.h"

#include <fmt/core.h>

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/entity/building.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/catalogue/so_unit_type.h"
#include "support/rig.h"

namespace varnokast {
namespace {

// Without a file the message stands alone, with no empty "file:line" before it.
std::string At(const Location& where, std::string_view what) {
  return where.file ? fmt::format("{}:{}: {}", *where.file, where.line, what) : std::string(what);
}

std::string FileOf(const Asset& asset) { return asset.Where().file ? *asset.Where().file : asset.ContentId(); }

// The last part of an id: "units/types/hero" gives "hero". An id without a slash comes back whole,
// because npos + 1 is 0.
std::string NameOf(const std::string& id) { return id.substr(id.rfind('/') + 1); }

/// Where the list of an asset's field holds its item of that index, or else where the asset is written.
Location WhereItemIs(const Asset& asset, std::string_view field, size_t index) {
  // Looks in the definition, as the loaded object's list does not tell which line an item came
  // from. The node is kept in a local because the span below views its items.
  const Node definition = Content::Current().Library().Definition(asset.ContentId());
  const std::span<const Node> items = definition[field].IsList() ? definition[field].Items() : std::span<const Node>();
  // The index comes from the loaded list and may lie beyond the items written under this field;
  // the asset's own place then serves.
  return index < items.size() && items[index].Where().file ? items[index].Where() : asset.Where();
}

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const Ref<T>& item) {
  return std::ranges::find(list, item) != list.end();
}

/// What stands in the list more than once.
template <class T>
void FindTwice(const SOEmpire& empire, std::string_view list, const std::vector<Ref<T>>& items,
               std::vector<std::string>& faults) {
  OrderedSet<Ref<T>> seen;
  for (size_t index = 0; index < items.size(); ++index) {
    // Null items are passed over. The report is at the repeat, not at the first mention, so an
    // item listed three times gives two messages.
    if (items[index] && !seen.insert(items[index]))
      faults.push_back(At(WhereItemIs(empire, list, index), fmt::format("the {} list {} twice in {}", empire.empireName,
                                                                        items[index]->ContentId(), list)));
  }
}

}  // namespace

std::vector<std::string> TypeIdsGivenTwice() {
  ContentLibrary& library = Content::Current().Library();
  std::vector<std::string> faults;
  for (const std::string_view type : {"SOUnitType", "SOBuildingType"}) {
    // A fresh map for each type, so a unit type and a building type may share a number.
    std::map<long long, std::pair<std::string, Location>> owners;
    for (const std::string& file : library.Files()) {
      if (!library.Document(file).IsMap()) continue;
      for (const std::string& id : library.IdsIn(file)) {
        Node definition;
        try {
          definition = library.Definition(id);
        } catch (const DataError&) {
          continue;  // a base that stands only in what extends it; loading tells what else is wrong
        }
        // Other assets in the file are passed over, as are definitions whose "asset" is no plain
        // value.
        if (!definition["asset"].IsScalar() || definition["asset"].Text() != type) continue;
        const Node& number = definition["id"];
        // A type that gives no id counts as 0 and so clashes with one that says "id: 0". It has no
        // number to point at, so the message then points at the definition.
        const long long value = number.IsNull() ? 0 : number.Integer(0, 255);
        const Location where = number.IsNull() ? definition.Where() : number.Where();
        // The first type met keeps the id. With hero and then halberdier at 0, the insertion of
        // halberdier fails and owner still points at hero, which the message names. A third type
        // at 0 would be told against hero too.
        const auto [owner, first] = owners.try_emplace(value, id, where);
        if (first) continue;
        const auto& [other, otherWhere] = owner->second;
        faults.push_back(At(where, fmt::format("{} has the id {} of {} ({}:{})", NameOf(id), value, NameOf(other),
                                               otherWhere.file ? *otherWhere.file : "", otherWhere.line)));
      }
    }
  }
  return faults;
}

// Follows references without testing them for null, so the content must have loaded without errors
// first; Errors() in the tests keeps that order.
std::vector<std::string> EmpireListsAtFault() {
  std::vector<std::string> faults;
  for (const Ref<SOEmpire>& empire :
       Content::Current().Load<DictionarySOEmpiresBattle>("battle/players").arraySOEmpires) {
    FindTwice(*empire, "arraySOUnitCreateCost", empire->arraySOUnitCreateCost, faults);
    FindTwice(*empire, "arraySOBuildingsCreateCost", empire->arraySOBuildingsCreateCost, faults);
    FindTwice(*empire, "arraySOTechnologies", empire->arraySOTechnologies, faults);
    for (const Ref<SOBuildingCreateCost>& cost : empire->arraySOBuildingsCreateCost) {
      const SOBuilding& building = *cost->prefabBuilding->soBuilding;
      const std::string kind = NameOf(cost->soBuildingType->ContentId());
      // What the building offers from its field and the empire does not list in its own.
      const auto unlisted = [&](std::string_view field, const auto& offered, const auto& listed, std::string_view list,
                                const auto& describe) {
        // The message points at the line where the building offers the item and names the empire's
        // file in brackets, since the cure may lie in either. Generic, because units and
        // technologies differ in type and in how they are described.
        for (size_t index = 0; index < offered.size(); ++index) {
          if (Holds(listed, offered[index])) continue;
          faults.push_back(At(WhereItemIs(building, field, index),
                              fmt::format("the {} {} {}, which is not in the empire's {} ({})", empire->empireName,
                                          kind, describe(*offered[index]), list, FileOf(*empire))));
        }
      };
      unlisted("arraySoUnitCreateCostThatCanCreate", building.arraySoUnitCreateCostThatCanCreate,
               empire->arraySOUnitCreateCost, "arraySOUnitCreateCost", [](const SOUnitCreateCost& unit) {
                 return fmt::format("trains the {} at the cost {}", NameOf(unit.soUnitType->ContentId()),
                                    unit.ContentId());
               });
      unlisted("arraySoTechnologiesThatCanResearch", building.arraySoTechnologiesThatCanResearch,
               empire->arraySOTechnologies, "arraySOTechnologies",
               [](const SOTechnology& technology) { return "researches " + technology.ContentId(); });
    }
  }
  return faults;
}

void ContentTest::SetUp() {
  // A static, so the costly load runs once in a test process, before the first such test, and the
  // rest reuse its answer. Its Rig ends with the lambda, before a test body makes its own.
  static const bool loads = [] {
    Rig rig;
    rig.Start();
    return Content::Current().CheckEverything().empty();
  }();
  // A skip during SetUp keeps the test body from running.
  if (!loads) GTEST_SKIP() << "The shipped content does not load: ShippedContent.Loads tells where.";
}

}  // namespace varnokast
