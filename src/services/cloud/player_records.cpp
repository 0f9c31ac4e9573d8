#include "services/cloud/player_records.h"

#include "platform/base/log.h"

namespace varnokast {

PlayerRecords::PlayerRecords(const ServiceContext& context) : context(context) {
  context.database.Migrate(
      "player records",
      {"CREATE TABLE player_records (player_id TEXT PRIMARY KEY REFERENCES players, record TEXT NOT NULL)"});
}

WrapperPlayerCloudData PlayerRecords::Load(const std::string& playerId) const {
  std::optional<std::string> json =
      context.database.Text("SELECT record FROM player_records WHERE player_id = ?", {playerId});
  WrapperPlayerCloudData record;
  if (json) {
    const auto found = kept.find(playerId);
    if (found != kept.end() && found->second.json == *json) {
      record = found->second.record;
    } else if (std::optional<WrapperPlayerCloudData> stored = FromJson<WrapperPlayerCloudData>(*json)) {
      record = std::move(*stored);
      Keep(playerId, std::move(*json), record);
    } else {
      // Failing would keep him from every call, the save that replaces it among them.
      LogError("The record of player {} in player_records cannot be read: he is served a new one until he saves",
               playerId);
    }
  }

  // Empires and slots that were added since the record was stored appear in it too.
  const std::vector<EmpireConfiguration>& empires = context.configuration.empires;
  auto& cosmetics = record.wrapperPlayerCosmetics.listWrapperEmpireCosmetics;
  cosmetics.resize(std::max(cosmetics.size(), empires.size()));
  for (size_t id = 0; id < empires.size(); ++id) {
    cosmetics[id].dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId = empires[id].defaultCosmetics;
  }
  return record;
}

void PlayerRecords::Store(const std::string& playerId, const WrapperPlayerCloudData& record) {
  std::string json = ToJson(record);
  // Changed in place, rather than replaced, so that its key is left as it is.
  context.database.Execute(
      "INSERT INTO player_records VALUES (?, ?) ON CONFLICT (player_id) DO UPDATE SET record = excluded.record",
      {playerId, json});
  Keep(playerId, std::move(json), record);
}

void PlayerRecords::Keep(const std::string& playerId, std::string json, const WrapperPlayerCloudData& record) const {
  // Any one goes to make room: the players who call often are soon read again.
  if (kept.size() >= kKeptRead && !kept.contains(playerId)) kept.erase(kept.begin());
  Read& read = kept[playerId];
  read.json = std::move(json);
  read.record = record;
}

}  // namespace varnokast
