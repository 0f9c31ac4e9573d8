#pragma once

#include "game/account/records/wrapper_player_cloud_data.h"
#include "services/service_context.h"

namespace varnokast {

/// Keeps each player's cloud record.
class PlayerRecords {
 public:
  explicit PlayerRecords(const ServiceContext& context);

  /// A whole record, with an entry for each empire, also for a player who never saved anything.
  WrapperPlayerCloudData Load(const std::string& playerId) const;
  void Store(const std::string& playerId, const WrapperPlayerCloudData& record);

 private:
  ServiceContext context;
};

}  // namespace varnokast
