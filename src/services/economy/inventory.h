#pragma once

#include "platform/online/protocol/messages.h"
#include "services/service_context.h"

namespace varnokast {

/// What each player owns outside battles, by inventory id. Players read it a page at a time; only the services' own
/// rules add to it.
class Inventory {
 public:
  static constexpr int kMostInAPage = 20;
  static constexpr size_t kLongestItemId = 64;

  explicit Inventory(const ServiceContext& context);

  void Add(const std::string& playerId, const std::string& inventoryItemId);
  bool Owns(const std::string& playerId, const std::string& inventoryItemId) const;
  /// The entries after the one of id `after`, in the order in which they were added.
  InventoryPage Page(const std::string& playerId, int64_t after, int count) const;

 private:
  Database& database;
};

}  // namespace varnokast
