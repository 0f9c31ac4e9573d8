/*
 * Queues the player's choices of cosmetics, colour and captain and delivers them to the backend. A
 * choice goes into the queue and at once onto the record in memory, but is sent only when a send
 * is asked for. Each try works on a copy of the queue, so choices made during the call can be told
 * apart from those that were answered. When a returning player logs in, the stored queue replaces
 * the one in memory and is sent again.
 */
#include "game/account/cloud/save_cloud_data_manager.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/account/records/cloud_replies.h"
#include "game/account/start_up/login_player.h"
#include "game/core/panels/message_panels.h"
#include "platform/online/client/cloud.h"
#include "platform/scene/preferences.h"

namespace varnokast {
namespace {

constexpr char kPendingKey[] = "CachedDictionaryDataPendingToSave";

// One lambda serves every kind of change, as each has an `empireId` and an `ApplyTo`. Without a
// record or such an empire nothing is applied, yet the change stays queued.
constexpr auto kApplyToRecord = [](const auto& change) {
  if (WrapperEmpireCosmetics* empire = PlayerCloudDataManager::Instance->CosmeticsOf(change.empireId))
    change.ApplyTo(*empire);
};

/// Each queued change under its own argument name, and nothing for a kind that is not queued.
Node QueuedArguments(const PendingChanges& queued) {
  const Node all = ToNode(queued);
  std::vector<Node::Entry> arguments;
  for (const Node::Entry& kind : all.Entries()) {
    if (!kind.value.IsNull()) arguments.push_back(kind);
  }
  return Node::Map(std::move(arguments));
}

}  // namespace

void SaveCloudDataManager::SaveEmpireCosmetics(uint8_t empireId, CosmeticsBySlot choices) {
  dictionaryDataPendingToSave.argWrapperEmpireCosmetics = {empireId, std::move(choices)};
  kApplyToRecord(*dictionaryDataPendingToSave.argWrapperEmpireCosmetics);
}

void SaveCloudDataManager::SaveEmpireCustomColor(uint8_t empireId, std::string colorHexagesimalCode) {
  dictionaryDataPendingToSave.argWrapperEmpireCustomColorPendingToSave = {empireId, std::move(colorHexagesimalCode)};
  kApplyToRecord(*dictionaryDataPendingToSave.argWrapperEmpireCustomColorPendingToSave);
}

void SaveCloudDataManager::SaveEmpireUnitCaptain(uint8_t empireId, uint8_t indexUnitSelectedAsCaptain,
                                                 uint8_t unitCaptainLevelIndex) {
  dictionaryDataPendingToSave.argWrapperEmpireUnitCaptainPendingToSave = {empireId, indexUnitSelectedAsCaptain,
                                                                          unitCaptainLevelIndex};
  kApplyToRecord(*dictionaryDataPendingToSave.argWrapperEmpireUnitCaptainPendingToSave);
}

void SaveCloudDataManager::OnPlayerLoginSuccess() {
  // A new player has nothing to send yet, so the stored queue is cleared instead of being sent in
  // his name.
  if (LoginPlayer::Instance->IsNewPlayer()) return Prefs().SetString(kPendingKey, "");
  if (const auto kept = FromJson<PendingChanges>(Prefs().GetString(kPendingKey))) {
    dictionaryDataPendingToSave = *kept;
    SavePlayerCloudDataInCloudCode();
  }
}

void SaveCloudDataManager::SavePlayerCloudDataInCloudCode(Listener<> onSaveSuccess, int attempt) {
  // With nothing queued there is no call and no busy panel, but the success listener still runs.
  if (dictionaryDataPendingToSave.Empty()) return onSaveSuccess();
  StartSequence(CouSend(std::move(onSaveSuccess), attempt));
}

Sequence SaveCloudDataManager::CouSend(Listener<> onSaveSuccess, int attempt) {
  PanelLoadDataFromServer::Open();
  bool accepted = false;
  bool refused = false;
  // The wait runs only after an error that is not final, since an answer or a final error breaks
  // out. With `attempt` at 1 the first wait is 2000 ms and the next 3000 ms; the number of tries
  // has no limit.
  for (;; co_await Milliseconds(++attempt * 1000)) {
    // Copied anew in each round, so a choice made during the wait goes out with the next try.
    const PendingChanges sent = dictionaryDataPendingToSave;
    CacheDictionaryDataInPlayerPrefs();
    try {
      accepted = (co_await CallCloudModule<WrapperGenericResponse>(kVarnokastBackend, "SavePlayerCloudData",
                                                                   QueuedArguments(sent)))
                     .success;
      Log("SendToCloudDictionaryEmpireCosmeticsDataPendingToSave Success {}", accepted ? "True" : "False");
      // An answer that says no is a refusal too: the changes stay, and the player is told.
      if (accepted) {
        OnAccepted(sent);
      } else {
        refused = true;
      }
      break;
    } catch (const ServiceError& error) {
      LogError("SendToCloudDictionaryEmpireCosmeticsDataPendingToSave Error {}", error.what());
      if (error.IsFinal()) {
        refused = true;
        break;
      }
    }
  }
  PanelLoadDataFromServer::Close();
  if (refused) OnRefused();
  if (accepted) onSaveSuccess();
}

void SaveCloudDataManager::DropSent(const PendingChanges& sent) {
  ForEachMember<PendingChanges>([&](std::string_view, auto kind) {
    // A kind is removed only if it still equals what was sent. If captain 3 was sent and captain 5
    // chosen during the call, the two differ and 5 stays queued for a later send.
    if (dictionaryDataPendingToSave.*kind == sent.*kind) (dictionaryDataPendingToSave.*kind).reset();
  });
  CacheDictionaryDataInPlayerPrefs();
}

void SaveCloudDataManager::OnRefused() {
  // The changes stay queued: the player sees why, and may choose again before he leaves.
  PanelInformation::Instance->ShowInformation(localizedStringSaveRefused.Get());
}

void SaveCloudDataManager::OnAccepted(const PendingChanges& sent) {
  DropSent(sent);
  // Changes from before a restart are not in the record yet; those queued since go on top of them again.
  sent.ForEach(kApplyToRecord);
  dictionaryDataPendingToSave.ForEach(kApplyToRecord);
  PlayerCloudDataManager::Instance->CachePlayerCloudDataInPlayerPrefs();
}

void SaveCloudDataManager::CacheDictionaryDataInPlayerPrefs() const {
  // An empty queue overwrites the stored one, so changes already accepted do not come back at the
  // next login.
  Prefs().SetString(kPendingKey, dictionaryDataPendingToSave.Empty() ? "" : ToJson(dictionaryDataPendingToSave));
}

}  // namespace varnokast
