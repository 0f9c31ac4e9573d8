#pragma once

#include "game/account/records/pending_changes.h"
#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

/// Holds the changes that the services have not accepted yet, one of each kind, and sends them until they are answered.
/// From the first attempt on they also survive a restart.
class SaveCloudDataManager : public Persistent<SaveCloudDataManager> {
 public:
  // Each applies its change to the record in memory, and replaces the last one of its kind, whatever that one's empire.
  void SaveEmpireCosmetics(uint8_t empireId, CosmeticsBySlot choices);
  void SaveEmpireCustomColor(uint8_t empireId, std::string colorHexagesimalCode);
  void SaveEmpireUnitCaptain(uint8_t empireId, uint8_t indexUnitSelectedAsCaptain, uint8_t unitCaptainLevelIndex);

  /// Behind the busy panel. `onSaveSuccess` is called only once the services have taken the changes. Changes that they
  /// refuse for good stay queued, and the player is told.
  void SavePlayerCloudDataInCloudCode(Listener<> onSaveSuccess = {}, int attempt = 1);

 private:
  void OnKept() override { sePlayerLoginSuccess->Subscribe({this, &SaveCloudDataManager::OnPlayerLoginSuccess}); }
  void OnPlayerLoginSuccess();
  Sequence CouSend(Listener<> onSaveSuccess, int attempt);
  void OnAccepted(const PendingChanges& sent);
  void OnRefused();
  void DropSent(const PendingChanges& sent);
  void CacheDictionaryDataInPlayerPrefs() const;

  Ref<ScriptableEventEmpty> sePlayerLoginSuccess;
  PendingChanges dictionaryDataPendingToSave;
  LocalizedText localizedStringSaveRefused{"account.save_refused"};

  AUTHORED(SaveCloudDataManager, Persistent, (sePlayerLoginSuccess, localizedStringSaveRefused))
};

}  // namespace varnokast
