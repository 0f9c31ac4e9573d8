#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnokast {

class ContentLibrary;

/// What the services need of one empire's tree: read from the same content as the game's, so that prices and
/// prerequisites cannot differ.
struct TechTreeRules {
  struct Item {
    bool free = false;  ///< owned as soon as its prerequisites are
    int priceSoftCurrency = 0;
    int priceHardCurrency = 0;
    std::vector<uint8_t> prerequisites;  ///< ids, each of an item before or after it in the tree
  };
  std::vector<Item> items;  ///< by id

  /// Throws a DataError that names the file and line of what is wrong.
  static TechTreeRules Read(ContentLibrary& content, const std::string& treeId);

  /// Which items a player owns who bought `bought` (a flag by id): those bought, and the free ones whose prerequisites
  /// are owned.
  std::vector<bool> Owned(const std::vector<bool>& bought) const;
};

}  // namespace varnokast
