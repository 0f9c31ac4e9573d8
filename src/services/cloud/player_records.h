#pragma once

#include <unordered_map>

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
  /// A stored text and what it reads as.
  struct Read {
    std::string json;
    WrapperPlayerCloudData record;
  };
  /// How many players' records are kept read.
  static constexpr size_t kKeptRead = 4096;

  void Keep(const std::string& playerId, std::string json, const WrapperPlayerCloudData& record) const;

  ServiceContext context;
  /// The records read or stored lately. Reading a record's text takes longer than finding it in the file, so one whose
  /// stored text is still the same is not read again; whatever changed the file, an undone write among them, shows in
  /// the text.
  mutable std::unordered_map<std::string, Read> kept;
};

}  // namespace varnokast
