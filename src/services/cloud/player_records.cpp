#include "services/cloud/player_records.h"

#include "platform/base/log.h"

namespace varnokast {

PlayerRecords::PlayerRecords(const ServiceContext& context) : context(context) {
  context.database.Migrate(
      "player records",
      {"CREATE TABLE player_records (player_id TEXT PRIMARY KEY REFERENCES players, record TEXT NOT NULL)"});
}

WrapperPlayerCloudData PlayerRecords::Load(const std::string& playerId) const {
  const std::optional<std::string> json =
      context.database.Text("SELECT record FROM player_records WHERE player_id = ?", {playerId});
  std::optional<WrapperPlayerCloudData> stored =
      json ? FromJson<WrapperPlayerCloudData>(*json) : WrapperPlayerCloudData{};
  if (!stored) {
    // Failing would keep him from every call, the save that replaces it among them.
    LogError("The record of player {} in player_records cannot be read: he is served a new one until he saves",
             playerId);
    stored.emplace();
  }
  WrapperPlayerCloudData& record = *stored;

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
  context.database.Execute("INSERT OR REPLACE INTO player_records VALUES (?, ?)", {playerId, ToJson(record)});
}

}  // namespace varnokast
