#pragma once

#include "game/progression/tech_tree/tech_tree_records.h"
#include "services/economy/balances.h"
#include "services/economy/tech_tree_catalogue.h"

namespace varnokast {

/// Each player's items of each empire's tree, and their purchases. The services decide: a purchase checks the item,
/// its prerequisites, whether it is owned already and the balance, and debits, in one transaction.
class TechTrees {
 public:
  TechTrees(const ServiceContext& context, ContentLibrary& content, Balances& balances);

  WraperTechTreeEmpire GetTechTreeEmpireById(const std::string& playerId, int empireId) const;
  BuyTechTreeItemByIdResponse Buy(const std::string& playerId, int empireId, int itemId, const char* currencyId);
  /// The ids of the items of an empire that a player owns, free ones included.
  std::vector<uint8_t> OwnedIds(const std::string& playerId, int empireId) const;

 private:
  const TechTreeRules& CheckedTree(int empireId) const;
  std::vector<bool> Owned(const std::string& playerId, int empireId) const;

  ServiceContext context;
  Balances& balances;
  std::vector<TechTreeRules> trees;  ///< by empire id
};

}  // namespace varnokast
