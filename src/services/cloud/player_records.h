#pragma once

#include <memory>
#include <mutex>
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
  /// As Load, without a copy: good until the next call of this class.
  const WrapperPlayerCloudData& View(const std::string& playerId) const;
  /// As Load, for a record that is to be changed and stored: it is read again unless it is stored meanwhile.
  WrapperPlayerCloudData Take(const std::string& playerId);
  /// What Load gives, as JSON.
  std::string Written(const std::string& playerId) const;
  void Store(const std::string& playerId, WrapperPlayerCloudData record);

  /// Lets any thread read what Written gives now, at times from `from` to before `until`, for as long as the record
  /// stays as it is. Only a kept record that no write has touched since it was read or stored is offered so.
  void Offer(const std::string& playerId, double from, double until) const;
  /// What Written gives, if it is offered at `now`. Safe on any thread.
  std::optional<std::string> Offered(const std::string& playerId, double now) const;

 private:
  /// A stored text and what it reads as.
  struct Read {
    std::string json;
    WrapperPlayerCloudData record;
    std::shared_ptr<const std::string> written;  ///< the record as JSON, once asked for
    const std::string* player = nullptr;  ///< whose it is: its key in `kept`
    int64_t row = 0;  ///< its row in the table, once known
    bool current = false;  ///< whether no write has touched the row since, nor been undone
  };
  /// How many players' records are kept read.
  static constexpr size_t kKeptRead = 4096;

  Read& Keep(const std::string& playerId, std::string json, WrapperPlayerCloudData record) const;
  /// Gives the record an entry for each empire, each with the empire's default cosmetics.
  void Complete(WrapperPlayerCloudData& record) const;
  void Forget(std::unordered_map<std::string, Read>::iterator read) const;
  /// The row is the one of `read`, and of no other.
  void Place(Read& read, int64_t row) const;
  void Changed(int64_t row) const;
  void AllChanged() const;
  /// No longer offers what the record was.
  void Withdraw(const Read& read) const;

  /// What Offer gave to all threads.
  struct OfferedText {
    std::shared_ptr<const std::string> written;
    double from = 0;
    double until = 0;
  };

  ServiceContext context;
  /// The records read or stored lately. One whose row no write has touched since is not looked up again; one whose
  /// stored text is still the same is not read again.
  mutable std::unordered_map<std::string, Read> kept;
  mutable std::unordered_map<int64_t, Read*> byRow;
  int64_t lastRow = 0;  ///< the row that the last write to the table changed
  mutable WrapperPlayerCloudData blank;  ///< what View gives a player with no record that can be read
  mutable std::mutex offering;  ///< guards `offered`, which other threads read
  mutable std::unordered_map<std::string, OfferedText> offered;
};

}  // namespace varnokast
