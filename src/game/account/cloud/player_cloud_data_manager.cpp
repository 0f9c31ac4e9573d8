/*
 * Holds the player's cloud record in memory, with a JSON copy in the preferences, and answers
 * questions about profile, cosmetics and quests from it. Once the game version is found up to
 * date, CouLoad fills the record from the copy or else from the services, and then raises
 * sePlayerCloudDataLoaded. Readers go through Record, which falls back on the copy and may give
 * null. Quest progress and a new name are written to the record and then to the copy, so that the
 * two agree.
 */
#include "game/account/cloud/player_cloud_data_manager.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/account/cloud/save_cloud_data_manager.h"
#include "game/account/profile/panel_mini_player_perfil.h"
#include "game/account/profile/panel_player_nickname_change.h"
#include "game/account/profile/panel_player_perfil.h"
#include "game/account/records/cloud_replies.h"
#include "game/account/start_up/check_game_version.h"
#include "game/account/start_up/login_player.h"
#include "game/core/panels/message_panels.h"
#include "game/progression/inventory/dictionary_inventory_objects.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/online/client/cloud.h"
#include "platform/scene/preferences.h"

namespace varnokast {
namespace {

constexpr char kRecordKey[] = "CachedWrapperPlayerCloudData";
// The game version that fetched the copy; CouLoad takes the copy only if this matches the version
// now running.
constexpr char kRecordVersionKey[] = "CurrentVersionWrapperPlayerCloudData";

}  // namespace

void PlayerCloudDataManager::OnKept() {
  seGameVersionAlreadyUpdated->Subscribe({this, &PlayerCloudDataManager::LoadWrapperPlayerCloudData});
  sePlayerLoginSuccess->Subscribe({this, &PlayerCloudDataManager::ForgetAnotherPlayersRecord});
}

// The record and both entries go together: if only the record were reset, Record would bring the
// former player's data back from the copy.
void PlayerCloudDataManager::ForgetAnotherPlayersRecord() {
  if (!LoginPlayer::Instance->IsNewPlayer()) return;
  record.reset();
  Prefs().Delete(kRecordKey);
  Prefs().Delete(kRecordVersionKey);
}

void PlayerCloudDataManager::LoadWrapperPlayerCloudData() {
  // Ends a load still under way, so that two loops never fill the record and raise the event side
  // by side.
  loading.Stop();
  loading = StartSequence(CouLoad());
}

Sequence PlayerCloudDataManager::CouLoad() {
  constexpr int kRetryMilliseconds = 1000;
  // The gate belongs to the home scene, which may be gone by the time that the answer comes.
  const int version = CheckGameVersion::Instance->ActualGameVersion();
  while (true) {
    // Waited for in each round, since the player may have signed out between two tries.
    co_await Until([] { return Authentication::Current().IsSignedIn(); });
    // A new player never starts from the copy, and neither does a copy from another game version;
    // -1 stands for no stored version.
    if (!LoginPlayer::Instance->IsNewPlayer() && Prefs().GetInt(kRecordVersionKey, -1) == version) {
      LoadPlayerCloudDataCachedInPlayerPrefs();
      // The services replace a quest whose time has run out, so a copy that still holds one is read again.
      if (record && record->wrapperCurrentQuestsPlayer.AnyHasExpired(Time::Unix())) record.reset();
      if (record) {
        Log("LoadWrapperPlayerCloudData success loaded from CachedWrapperPlayerCloudData {}", ToJson(*record));
        break;
      }
    }
    try {
      record = co_await CallCloudModule<WrapperPlayerCloudData>(kVarnokastBackend, "GetPlayerCloudData");
      // The copy and its version are written only once a record has arrived; a ServiceError leaves
      // both as they were.
      CachePlayerCloudDataInPlayerPrefs();
      Prefs().SetInt(kRecordVersionKey, version);
      Log("LoadWrapperPlayerCloudData success loaded from CloudCode {}", ToJson(*record));
      break;
    } catch (const ServiceError& error) {
      LogError("LoadWrapperPlayerCloudData Error {}", error.what());
    }
    // C++ allows no co_await inside a catch block, so the pause before the next try stands after
    // it.
    co_await Milliseconds(kRetryMilliseconds);
  }
  // The loop is left only by a break with a record in hand, so listeners can count on one.
  sePlayerCloudDataLoaded->ExecuteEvent();
}

// Replaces the record in memory even when the copy is of no use: if parsing gives nothing, or
// empire 0 has no entry, the record ends up empty.
void PlayerCloudDataManager::LoadPlayerCloudDataCachedInPlayerPrefs() {
  record = FromJson<WrapperPlayerCloudData>(Prefs().GetString(kRecordKey));
  // A whole record has an entry for each empire.
  if (record && !record->CosmeticsOf(0)) record.reset();
}

void PlayerCloudDataManager::CachePlayerCloudDataInPlayerPrefs() {
  if (record) Prefs().SetString(kRecordKey, ToJson(*record));
}

// The pointer leads into the record itself and is good only until that is reset or loaded anew, so
// do not keep it across a co_await.
WrapperPlayerCloudData* PlayerCloudDataManager::Record() {
  if (!record) LoadPlayerCloudDataCachedInPlayerPrefs();
  return record ? &*record : nullptr;
}

WrapperEmpireCosmetics* PlayerCloudDataManager::CosmeticsOf(size_t empireId) {
  // Record has filled the member by the time it is used directly; null means either no record or
  // no entry for this empire.
  return Record() ? record->CosmeticsOf(empireId) : nullptr;
}

const WrapperPlayerProfileConfiguration& PlayerCloudDataManager::Profile() {
  // Made once and kept to the end of the program, so a reference can be returned even when there
  // is no record. Empire does the same.
  static const WrapperPlayerProfileConfiguration kNew;
  return Record() ? record->wrapperPlayerProfileConfiguration : kNew;
}

const WrapperEmpireCosmetics& PlayerCloudDataManager::Empire(size_t empireId) {
  static const WrapperEmpireCosmetics kNew;
  return CosmeticsOf(empireId) ? *CosmeticsOf(empireId) : kNew;
}

void PlayerCloudDataManager::AddQuestProgress(uint16_t questId, uint16_t progress) {
  if (!Record()) return;
  WrapperCurrentQuestsPlayer& quests = record->wrapperCurrentQuestsPlayer;
  // The first list that holds the quest ends the search, so an id in both the daily and the weekly
  // list advances only in the daily one. An id in none changes nothing.
  for (auto* list : {&quests.listWrapperQuestsDaily, &quests.listWrapperQuestsWeekly, &quests.listWrapperQuestsMonthly,
                     &quests.listWrapperQuestsChallenge, &quests.listWrapperQuestsSeason}) {
    const auto quest = std::ranges::find(*list, questId, &WrapperQuest::questId);
    if (quest == list->end()) continue;
    quest->AddProgress(progress);
    Log("AddQuestProgress QuestId {}, QuestProgress {}", questId, progress);
    return CachePlayerCloudDataInPlayerPrefs();
  }
}

// A cosmetic counts as unlocked if it is one of the empire's defaults or the player has it in the
// inventory; the inventory is asked only when the first test fails.
bool PlayerCloudDataManager::GetIfCosmeticOfUnitBattleIsUnlocked(int empireId, const std::string& inventoryId) {
  return Empire(empireId).GetIfThisEmpireHaveThisObjectCloudInventoryIdAsDefaultCosmetic(inventoryId) ||
         DictionaryInventoryObjects::Instance->GetIfPlayerHaveObjectInInventory(inventoryId);
}

// Without a record, this question and the next are answered from default-constructed cosmetics
// instead of failing.
bool PlayerCloudDataManager::GetIfObjectCloudInventoryIdOfThisIsEquipedInUnitBattle(int empireId,
                                                                                    const std::string& unitBattleName,
                                                                                    const std::string& objectTypeName,
                                                                                    const std::string& inventoryId) {
  return Empire(empireId).GetIfThisEmpireHaveThisObjectCloudInventoryIdEquipedInUnitBattle(unitBattleName,
                                                                                           objectTypeName, inventoryId);
}

bool PlayerCloudDataManager::GetIfObjectCloudInventoryIdOfThisIsEquipedInAnyUnitBattle(
    int empireId, const std::string& unitBattleNameExclude, const std::string& objectTypeName,
    const std::string& inventoryId) {
  return Empire(empireId).GetIfThisEmpireHaveThisObjectCloudInventoryIdEquipedInAnyUnitBattle(
      unitBattleNameExclude, objectTypeName, inventoryId);
}

void PlayerCloudDataManager::SaveAllObjectEquipedOfEmpireId(uint8_t empireId, std::span<const CosmeticChoice> choices) {
  WrapperEmpireCosmetics* empire = CosmeticsOf(empireId);
  if (!empire) return;
  // The record is changed first, because what is sent is the empire's whole dictionary after the
  // change, not just the choices.
  empire->TryToSaveAllObjectEquiped(choices);
  SaveCloudDataManager::Instance->SaveEmpireCosmetics(
      empireId, empire->dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId);
}

// The nickname is taken by value, so that the coroutine has its own copy after the caller has
// returned. The backend module must accept the name before the authentication service is asked to
// change it, and the name then shown is the one which that second call returns.
Sequence PlayerCloudDataManager::CouChangePlayerNickName(std::string nickname) {
  PanelLoadDataFromServer::Open();
  try {
    const auto reply = co_await CallCloudModule<WrapperGenericResponse>(
        kVarnokastBackend, "SetPlayerNicknameChanged", CallArguments({Named("argPlayerNickname", nickname)}));
    if (reply.success) {
      OnRenamed(co_await Authentication::Current().UpdatePlayerName(nickname));
    } else {
      PanelInformation::Instance->ShowInformation(localizedStringNicknameRefused.Get());
    }
  } catch (const ServiceError& error) {
    PanelInformation::Instance->ShowInformation(localizedStringCloudCodeException.Format(error.what()));
  }
  // After the try block, so that success, a refusal and a ServiceError from either call all take
  // the busy panel away.
  PanelLoadDataFromServer::Close();
}

void PlayerCloudDataManager::OnRenamed(const std::string& name) {
  PlayerDataFromLobby::Instance->playerNickName = name;
  // The copy is written as well, or the next start from it would bring back the old name. The
  // panels come last, so that what they read is already new.
  if (Record()) record->wrapperPlayerProfileConfiguration.playerNickname = name;
  CachePlayerCloudDataInPlayerPrefs();
  Log("ChangePlayerNickName {}", name);

  PanelPlayerNicknameChange::Instance->ClosePanel();
  PanelPlayerPerfil::Instance->SetupPlayerNickName();
  PanelPlayerPerfil::Instance->EnableButtonEditPlayerNickName();
  PanelMiniPlayerPerfil::Instance->SetupPlayerNickName();
}

}  // namespace varnokast
