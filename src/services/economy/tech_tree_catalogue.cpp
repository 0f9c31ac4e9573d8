/*
 * Turns a tech tree from the game's content into a flat list of rules, and works out from a
 * player's purchases which items are owned. An item's id is its position in the tree's array, and
 * prerequisites are stored as such ids. Reading ends with a trial run of the ownership rules with
 * nothing bought, and refuses the tree if that run meets a circle.
 */
#include "services/economy/tech_tree_catalogue.h"

#include <fmt/core.h>

#include "platform/base/codec.h"
#include "platform/content/library.h"

namespace varnokast {
namespace {

std::string Located(ContentLibrary& content, const Node& reference) {
  const std::optional<std::string> id = content.Locate(reference);
  if (!id) reference.Fail(fmt::format("there is no '{}'", reference.Text()));
  return *id;
}

// The fallback's type decides what is read: `false` reads a flag, `0` an int.
template <class T>
T FieldOr(const Node& definition, std::string_view name, T otherwise) {
  return definition.Has(name) ? ReadAs<T>(definition[name]) : otherwise;
}

}  // namespace

TechTreeRules TechTreeRules::Read(ContentLibrary& content, const std::string& treeId) {
  const Node tree = content.Definition(treeId);
  std::vector<std::string> ids;
  // All ids are gathered before any item is read, because a prerequisite may stand later in the
  // array than the item that needs it.
  for (const Node& reference : tree.Required("arrayTechTreeItems").Items()) ids.push_back(Located(content, reference));
  // Ids 0 to 255 are what a uint8_t can hold, so the casts to it lose nothing.
  if (ids.size() > 256) tree.Fail("a tree holds at most 256 items");

  TechTreeRules rules;
  for (const std::string& id : ids) {
    const Node item = content.Definition(id);
    Item& rule = rules.items.emplace_back(Item{.free = FieldOr(item, "initiallyResearched", false),
                                               .priceSoftCurrency = FieldOr(item, "priceSoftCurrency", 0),
                                               .priceHardCurrency = FieldOr(item, "priceHardCurrency", 0)});
    if (!item.Has("arrayItemsResearchedRequired")) continue;
    for (const Node& reference : item["arrayItemsResearchedRequired"].Items()) {
      const auto found = std::ranges::find(ids, Located(content, reference));
      if (found == ids.end()) reference.Fail("a prerequisite must be an item of the same tree");
      rule.prerequisites.push_back(static_cast<uint8_t>(found - ids.begin()));
    }
  }
  // A free item that needs itself, through others, could never be owned.
  if (const std::vector<bool> owned = rules.Owned(std::vector<bool>(rules.items.size(), false));
      owned.size() != rules.items.size()) {
    tree.Fail("the prerequisites of its free items go round in a circle");
  }
  return rules;
}

// Decides each item once, by recursion through prerequisites, and remembers the answer in
// `states`. If item 1 is free and needs 0, and item 2 is free and needs 1, buying 0 alone gives
// all three. An empty result for a tree that has items means that a circle was met.
std::vector<bool> TechTreeRules::Owned(const std::vector<bool>& bought) const {
  enum class State : uint8_t { Unknown, Working, Owned, NotOwned };
  std::vector<State> states(items.size(), State::Unknown);
  bool circular = false;
  const auto decide = [&](const auto& self, size_t index) -> bool {
    // The recursion has come back to an item that is still being decided; without this state it
    // would never end.
    if (states[index] == State::Working) {
      circular = true;
      return false;
    }
    if (states[index] != State::Unknown) return states[index] == State::Owned;
    states[index] = State::Working;
    // A bought item is owned whatever its prerequisites, and one that is neither bought nor free
    // is not, so only free items recurse. Ids past the end of `bought` count as not bought.
    bool owned = index < bought.size() && bought[index];
    if (!owned && items[index].free) {
      owned = std::ranges::all_of(items[index].prerequisites,
                                  [&](uint8_t prerequisite) { return self(self, prerequisite); });
    }
    states[index] = owned ? State::Owned : State::NotOwned;
    return owned;
  };
  std::vector<bool> owned;
  for (size_t index = 0; index < items.size(); ++index) owned.push_back(decide(decide, index));
  if (circular) return {};
  return owned;
}

}  // namespace varnokast
