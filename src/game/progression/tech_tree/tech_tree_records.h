#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace varnokast {

/// One item of a player's tree, as the services answer it and the game caches it.
struct WraperTechTreeItem {
  uint8_t techTreeItemId = 0;
  bool initiallyResearched = false;
  bool researched = false;
  int priceSoftCurrency = 0;
  int priceHardCurrency = 0;
  std::vector<int> arrayTechTreeIdRequeriment;
  RECORD(WraperTechTreeItem, (techTreeItemId, initiallyResearched, researched, priceSoftCurrency, priceHardCurrency,
                              arrayTechTreeIdRequeriment))
};

/// A player's state of one empire's tree, by item id.
struct WraperTechTreeEmpire {
  std::vector<WraperTechTreeItem> arrayTechTreeItems;
  RECORD(WraperTechTreeEmpire, (arrayTechTreeItems))
};

/// What a purchase came to: "GoodBuy", or why nothing was bought.
struct BuyTechTreeItemByIdResponse {
  std::string response;
  RECORD(BuyTechTreeItemByIdResponse, (response))
};

/// The words with which the services answer a purchase.
namespace tech_tree_replies {
constexpr char kGoodBuy[] = "GoodBuy";
constexpr char kAlreadyOwned[] = "AlreadyOwned";
constexpr char kPrerequisitesMissing[] = "PrerequisitesMissing";
constexpr char kNotEnoughCurrency[] = "NotEnoughCurrency";
constexpr char kNotSoldForThisCurrency[] = "NotSoldForThisCurrency";
}  // namespace tech_tree_replies

/// The reply of the currency scripts.
struct CloudCodeGenericResponse {
  std::string response;
  RECORD(CloudCodeGenericResponse, (response))
};

}  // namespace varnokast
