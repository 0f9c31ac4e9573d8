/*
 * Shows players the tech tree of each empire and sells them its items. The rules are read at
 * construction in the order of the configured empires, so an empire's id is its index there. The
 * database holds only purchases; what a player owns is worked out from them and the rules at each
 * call, so free items need no rows.
 */
#include "services/economy/tech_trees.h"

#include "game/account/records/cloud_replies.h"
#include "platform/base/codec.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

TechTrees::TechTrees(const ServiceContext& context, ContentLibrary& content, Balances& balances)
    : context(context), balances(balances) {
  for (const EmpireConfiguration& empire : context.configuration.empires) {
    trees.push_back(TechTreeRules::Read(content, empire.techTree));
  }
  context.database.Migrate("tech_trees", {R"(
    CREATE TABLE tech_tree_items (player_id TEXT NOT NULL REFERENCES players, empire_id INTEGER NOT NULL,
                                  item_id INTEGER NOT NULL, PRIMARY KEY (player_id, empire_id, item_id))
  )"});
  Router& router = context.router;
  router.ForPlayers(paths::CloudScript("GetTechTreeEmpireById"),
                    [this](const std::string& playerId, const Node& arguments) {
                      return GetTechTreeEmpireById(playerId, Argument<uint8_t>(arguments, "argEmpireId"));
                    });
  // Both scripts share one handler that differs only in its currency. The currency is captured by
  // value because the pair is gone once the loop ends.
  for (const auto& [script, currency] : {std::pair("BuyTechTreeItemIdWithSoftCurrency", kSoftCurrencyId),
                                         std::pair("BuyTechTreeItemIdWithHardCurrency", kHardCurrencyId)}) {
    router.ForPlayers(paths::CloudScript(script), [this, currency](const std::string& playerId, const Node& arguments) {
      return Buy(playerId, Argument<uint8_t>(arguments, "argEmpireId"),
                 Argument<uint8_t>(arguments, "argTechTreeItemId"), currency);
    });
  }
}

// The methods that take an empire's id go through this check, so a bad id from a request becomes a
// refusal instead of a read outside `trees`.
const TechTreeRules& TechTrees::CheckedTree(int empireId) const {
  if (empireId < 0 || empireId >= std::ssize(trees)) throw Refusal::BadRequest("there is no such empire");
  return trees[empireId];
}

std::vector<bool> TechTrees::Owned(const std::string& playerId, int empireId) const {
  const TechTreeRules& tree = CheckedTree(empireId);
  std::vector<bool> bought(tree.items.size(), false);
  const std::optional<std::string> ids = context.database.Text(
      "SELECT json_group_array(item_id) FROM tech_tree_items WHERE player_id = ? AND empire_id = ?",
      {playerId, int64_t{empireId}});
  // The query packs all ids into one JSON text, which is parsed here.
  for (const int id : ReadAs<std::vector<int>>(ParseJson(ids.value_or("[]")))) {
    // Stored rows may name items that the tree does not have, for example after the content got
    // shorter. With 10 items, a row for item 12 is passed over.
    if (id >= 0 && id < std::ssize(bought)) bought[id] = true;
  }
  return tree.Owned(bought);
}

// Gives the same answer as `Owned`, as a rising list of ids instead of a flag for each item.
std::vector<uint8_t> TechTrees::OwnedIds(const std::string& playerId, int empireId) const {
  const std::vector<bool> owned = Owned(playerId, empireId);
  std::vector<uint8_t> ids;
  for (size_t id = 0; id < owned.size(); ++id) {
    if (owned[id]) ids.push_back(static_cast<uint8_t>(id));
  }
  return ids;
}

WraperTechTreeEmpire TechTrees::GetTechTreeEmpireById(const std::string& playerId, int empireId) const {
  const TechTreeRules& tree = CheckedTree(empireId);
  const std::vector<bool> owned = Owned(playerId, empireId);
  WraperTechTreeEmpire reply;
  for (size_t id = 0; id < tree.items.size(); ++id) {
    // The content's flag and the player's state are sent separately: a free item whose
    // prerequisites are not yet owned has `initiallyResearched` true and `researched` false.
    const TechTreeRules::Item& item = tree.items[id];
    reply.arrayTechTreeItems.push_back(
        {.techTreeItemId = static_cast<uint8_t>(id),
         .initiallyResearched = item.free,
         .researched = owned[id],
         .priceSoftCurrency = item.priceSoftCurrency,
         .priceHardCurrency = item.priceHardCurrency,
         .arrayTechTreeIdRequeriment = {item.prerequisites.begin(), item.prerequisites.end()}});
  }
  return reply;
}

// An unknown empire or item is thrown as a refusal, while the other outcomes are told in the
// reply. That starts as a good buy and is overwritten by the first test that fails.
BuyTechTreeItemByIdResponse TechTrees::Buy(const std::string& playerId, int empireId, int itemId,
                                           const char* currencyId) {
  using namespace tech_tree_replies;
  const TechTreeRules& tree = CheckedTree(empireId);
  if (itemId < 0 || itemId >= std::ssize(tree.items)) throw Refusal::BadRequest("the tree has no such item");
  const TechTreeRules::Item& item = tree.items[itemId];
  // Wrapping the id in a string_view compares its characters, not the pointers.
  const int price = std::string_view(currencyId) == kSoftCurrencyId ? item.priceSoftCurrency : item.priceHardCurrency;
  BuyTechTreeItemByIdResponse reply{.response = kGoodBuy};
  context.database.Transact([&] {
    // Ownership is read inside the transaction, together with the charge and the insert that
    // depend on it. The debit is tested last, because it is the only test that changes anything.
    const std::vector<bool> owned = Owned(playerId, empireId);
    if (owned[itemId]) {
      reply.response = kAlreadyOwned;
    } else if (!std::ranges::all_of(item.prerequisites, [&](uint8_t prerequisite) { return owned[prerequisite]; })) {
      reply.response = kPrerequisitesMissing;
    } else if (item.free || price <= 0) {
      // A price of 0 means that the item is not offered in this currency: one priced 500 soft and
      // 0 hard sells only for soft. Without this branch the debit of 0 would succeed and the item
      // would be given away.
      reply.response = kNotSoldForThisCurrency;
    } else if (!balances.Debit(playerId, currencyId, price)) {
      reply.response = kNotEnoughCurrency;
    } else {
      // This is reached only once the price has been taken. The primary key allows one row for
      // each player, empire and item, so a purchase is recorded at most once.
      context.database.Execute("INSERT INTO tech_tree_items VALUES (?, ?, ?)",
                               {playerId, int64_t{empireId}, int64_t{itemId}});
    }
  });
  return reply;
}

}  // namespace varnokast
