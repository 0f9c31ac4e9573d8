#pragma once

#include "game/account/records/wrapper_player_cloud_data.h"
#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

/// Holds the player's cloud record. A returning player's comes from a copy in the preferences until the game's version
/// changes; anybody else's from the services.
class PlayerCloudDataManager : public Persistent<PlayerCloudDataManager> {
 public:
  /// Falls back on the local copy. Null when there is none either.
  WrapperPlayerCloudData* Record();
  /// Null when there is no record, or it has no such empire.
  WrapperEmpireCosmetics* CosmeticsOf(size_t empireId);
  void CachePlayerCloudDataInPlayerPrefs();

  /// A quest that the player does not have is ignored.
  void AddQuestProgress(uint16_t questId, uint16_t progress);

  // Without a record these give the values of a new one.
  bool PlayerNickNameChanged() { return Profile().playerNickname.has_value(); }
  std::string PlayerNickName() { return Profile().playerNickname.value_or(""); }
  uint8_t PlayerProfileIconIndex() { return Profile().playerProfileIconIndex; }
  uint8_t GetIndexUnitSelectedAsCaptain(uint8_t empireId) { return Empire(empireId).indexUnitSelectedAsCaptain; }
  uint8_t GetLevelUnitSelectedAsCaptain(uint8_t empireId) { return Empire(empireId).unitCaptainLevelIndex; }
  std::optional<std::string> GetColorHexagesimalOfEmpireId(uint8_t empireId) {
    return Empire(empireId).empireCustomColor;
  }

  /// One of the empire's defaults, or something that the player owns.
  bool GetIfCosmeticOfUnitBattleIsUnlocked(int empireId, const std::string& inventoryId);
  bool GetIfObjectCloudInventoryIdOfThisIsEquipedInUnitBattle(int empireId, const std::string& unitBattleName,
                                                              const std::string& objectTypeName,
                                                              const std::string& inventoryId);
  bool GetIfObjectCloudInventoryIdOfThisIsEquipedInAnyUnitBattle(int empireId, const std::string& unitBattleNameExclude,
                                                                 const std::string& objectTypeName,
                                                                 const std::string& inventoryId);
  /// Applies the choices, and queues them to be saved.
  void SaveAllObjectEquipedOfEmpireId(uint8_t empireId, std::span<const CosmeticChoice> choices);
  /// Behind the busy panel. A failure is shown to the player.
  void ChangePlayerNickName(const std::string& nickname) { StartSequence(CouChangePlayerNickName(nickname)); }

 private:
  void OnKept() override;
  void LoadWrapperPlayerCloudData();
  Sequence CouLoad();
  void LoadPlayerCloudDataCachedInPlayerPrefs();
  void ForgetAnotherPlayersRecord();
  Sequence CouChangePlayerNickName(std::string nickname);
  void OnRenamed(const std::string& name);
  const WrapperPlayerProfileConfiguration& Profile();
  const WrapperEmpireCosmetics& Empire(size_t empireId);

  Ref<ScriptableEventEmpty> seGameVersionAlreadyUpdated;
  Ref<ScriptableEventEmpty> sePlayerLoginSuccess;
  Ref<ScriptableEventEmpty> sePlayerCloudDataLoaded;
  LocalizedText localizedStringNicknameRefused{"account.nickname_refused"};
  LocalizedText localizedStringCloudCodeException{"account.cloud_code_exception"};  ///< {0}: the services' reason
  std::optional<WrapperPlayerCloudData> record;
  SequenceHandle loading;

  AUTHORED(PlayerCloudDataManager, Persistent,
           (seGameVersionAlreadyUpdated, sePlayerLoginSuccess, sePlayerCloudDataLoaded, localizedStringNicknameRefused,
            localizedStringCloudCodeException))
};

}  // namespace varnokast
