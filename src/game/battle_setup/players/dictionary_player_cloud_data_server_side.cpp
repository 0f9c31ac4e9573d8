/*
 * Gathers the players' cloud records by login on the server and answers from them for the empire
 * each player has chosen. Records arrive by two paths that meet in Add: offline one at a time from
 * the caller, online in one request built from the lists that AddPlayerLoginId fills. Add also
 * hands the player's colour to TeamColor. The cosmetic getters go through EmpireEntry, which falls
 * back to a default entry. The synced flag loaded tells that the records are in.
 */
#include "game/battle_setup/players/dictionary_player_cloud_data_server_side.h"

#include <fmt/ranges.h>

#include "game/account/records/cloud_replies.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/world/team_color.h"
#include "platform/online/client/cloud.h"

namespace varnokast {

void DictionaryPlayerCloudDataServerSide::LoadLocalPlayerCloudDataInOfflineMode(const std::string& login,
                                                                                uint8_t empireId,
                                                                                const WrapperPlayerCloudData& record) {
  Add({login, empireId, record});
  // Turns true when there are as many records as players to wait for: with two players, the first
  // call sets false and the second true.
  loaded.Set(dictionaryPlayerLoginId_WrapperPlayerLoginIdPlayerCloudData.size() ==
             WaitingStartGame::Instance->quantityPlayersToStartGame);
}

// Both lists grow together, so position 1 in each belongs to the second player listed. The cloud
// request sends them as separate arguments, with nothing but that order to tie a login to its
// empire.
void DictionaryPlayerCloudDataServerSide::AddPlayerLoginId(const std::string& login, uint8_t empireId) {
  listPlayerLoginId.push_back(login);
  listPlayerLoginIdEmpireIdSelected.push_back(empireId);
}

uint8_t DictionaryPlayerCloudDataServerSide::GetPlayerEmpireIdSelected(const std::string& login) const {
  return dictionaryPlayerLoginId_WrapperPlayerLoginIdPlayerCloudData.at(login).playerEmpireIdSelected;
}

const WrapperEmpireCosmetics& DictionaryPlayerCloudDataServerSide::EmpireEntry(const std::string& login) const {
  // Static because callers receive a reference to it, or to a field of it, which has to outlive
  // this call.
  static const WrapperEmpireCosmetics kNone;
  const WrapperPlayerLoginIdPlayerCloudData& record =
      dictionaryPlayerLoginId_WrapperPlayerLoginIdPlayerCloudData.at(login);
  const WrapperEmpireCosmetics* cosmetics = record.wrapperPlayerCloudData.CosmeticsOf(record.playerEmpireIdSelected);
  return cosmetics ? *cosmetics : kNone;
}

const std::optional<std::string>& DictionaryPlayerCloudDataServerSide::GetEmpireCustomColor(
    const std::string& login) const {
  return EmpireEntry(login).empireCustomColor;
}

uint8_t DictionaryPlayerCloudDataServerSide::GetIndexUnitSelectedAsCaptain(const std::string& login) const {
  return EmpireEntry(login).indexUnitSelectedAsCaptain;
}

uint8_t DictionaryPlayerCloudDataServerSide::GetUnitCaptainLevelIndex(const std::string& login) const {
  return EmpireEntry(login).unitCaptainLevelIndex;
}

std::optional<CosmeticsBySlot>
DictionaryPlayerCloudDataServerSide::GetDictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId(
    const std::string& login) const {
  // Checked first because EmpireEntry throws for an unknown login. A known login without an entry
  // for its empire passes this check and gets what kNone holds.
  if (!dictionaryPlayerLoginId_WrapperPlayerLoginIdPlayerCloudData.contains(login)) return std::nullopt;
  return EmpireEntry(login).dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId;
}

std::optional<CosmeticsBySlot>
DictionaryPlayerCloudDataServerSide::GetDictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId(
    const std::string& login) const {
  if (!dictionaryPlayerLoginId_WrapperPlayerLoginIdPlayerCloudData.contains(login)) return std::nullopt;
  return EmpireEntry(login).dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId;
}

std::vector<WrapperQuest> DictionaryPlayerCloudDataServerSide::GetCurrentQuestsOfPlayer(
    const std::string& login) const {
  const WrapperCurrentQuestsPlayer& current = dictionaryPlayerLoginId_WrapperPlayerLoginIdPlayerCloudData.at(login)
                                                  .wrapperPlayerCloudData.wrapperCurrentQuestsPlayer;
  std::vector<WrapperQuest> quests;
  // Appends each quest list in the order in which the members are visited, so lists of 3, 2 and 1
  // quests give 6 in one vector. The quests are copies, and changing them leaves the record as it
  // was.
  ForEachMember<WrapperCurrentQuestsPlayer>(
      [&](std::string_view, auto list) { std::ranges::copy(current.*list, std::back_inserter(quests)); });
  return quests;
}

Sequence DictionaryPlayerCloudDataServerSide::CouLoadAllPlayersCloudData() {
  constexpr int kRetryDelay = 500;
  while (true) {
    try {
      const auto records = co_await CallCloudModule<std::vector<WrapperPlayerLoginIdPlayerCloudData>>(
          kVarnokastBackend, "GetWrapperPlayerLoginIdPlayerCloudData",
          CallArguments({Named("argListEmpiresIdSelected", listPlayerLoginIdEmpireIdSelected),
                         Named("argListPlayerLoginId", listPlayerLoginId)}));
      for (const WrapperPlayerLoginIdPlayerCloudData& record : records) {
        Add(record);
        Log("LoadAllPlayersCloudData {} owns tree items {}", record.playerIdLogin,
            fmt::join(record.arrayTechTreeItemsResearched.value_or(std::vector<uint8_t>{}), ","));
      }
      // Set after the loop, so that loaded does not turn true while some of the returned records
      // are still to be added.
      loaded.Set(true);
      co_return;
    } catch (const ServiceError& error) {
      Log("LoadPlayerCloudData Error {}", error.what());
    }
    // Reached only after a ServiceError. The wait stands outside the handler because C++ allows no
    // co_await in a catch block. There is no limit to the attempts, and each one sends the lists
    // as they then are.
    co_await Milliseconds(kRetryDelay);
  }
}

void DictionaryPlayerCloudDataServerSide::Add(const WrapperPlayerLoginIdPlayerCloudData& record) {
  dictionaryPlayerLoginId_WrapperPlayerLoginIdPlayerCloudData.insert(record.playerIdLogin, record);
  // Has to follow the insert: GetEmpireCustomColor looks the login up in the dictionary and would
  // throw if the record were not there yet.
  TeamColor::Instance->AddPlayerColor(record.playerIdLogin, GetEmpireCustomColor(record.playerIdLogin));
}

}  // namespace varnokast
