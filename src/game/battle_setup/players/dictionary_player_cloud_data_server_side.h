#pragma once

#include "game/account/records/wrapper_player_cloud_data.h"
#include "platform/net/synced.h"

namespace varnokast {

/// The players' cloud records on the battle's server. Each gives its player his colour, and every peer can tell
/// when all of them are in.
class DictionaryPlayerCloudDataServerSide : public NetworkBehaviour {
 public:
  static inline Published<DictionaryPlayerCloudDataServerSide> Instance;

  bool PlayerCloudDataServerLoaded() const { return loaded.Get(); }

  /// Offline, each player hands his record over as he joins.
  void LoadLocalPlayerCloudDataInOfflineMode(const std::string& login, uint8_t empireId,
                                             const WrapperPlayerCloudData& record);
  /// Online, the players are listed as they join, and then fetched together for as long as it takes.
  void AddPlayerLoginId(const std::string& login, uint8_t empireId);
  void LoadAllPlayersCloudData() { StartSequence(CouLoadAllPlayersCloudData()); }

  /// Null for a login without a record.
  const WrapperPlayerLoginIdPlayerCloudData* GetWrapperPlayerLoginIdPlayerCloudData(const std::string& login) const {
    return dictionaryPlayerLoginId_WrapperPlayerLoginIdPlayerCloudData.Find(login);
  }

  // These throw for a login without a record.

  uint8_t GetPlayerEmpireIdSelected(const std::string& login) const;
  // Of the empire that he plays, as his record has it; as a new record has it where his record has no entry for it.

  const std::optional<std::string>& GetEmpireCustomColor(const std::string& login) const;
  uint8_t GetIndexUnitSelectedAsCaptain(const std::string& login) const;
  uint8_t GetUnitCaptainLevelIndex(const std::string& login) const;
  /// Nothing for a login without a record.
  std::optional<CosmeticsBySlot> GetDictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId(
      const std::string& login) const;
  std::optional<CosmeticsBySlot> GetDictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId(
      const std::string& login) const;
  /// Daily, weekly, monthly, season and challenge quests, in that order.
  std::vector<WrapperQuest> GetCurrentQuestsOfPlayer(const std::string& login) const;

 private:
  void OnCreate() override { Instance = this; }
  Sequence CouLoadAllPlayersCloudData();
  void Add(const WrapperPlayerLoginIdPlayerCloudData& record);
  /// Throws for a login without a record.
  const WrapperEmpireCosmetics& EmpireEntry(const std::string& login) const;

  std::vector<std::string> listPlayerLoginId;
  std::vector<uint8_t> listPlayerLoginIdEmpireIdSelected;
  OrderedMap<std::string, WrapperPlayerLoginIdPlayerCloudData>
      dictionaryPlayerLoginId_WrapperPlayerLoginIdPlayerCloudData;
  Synced<bool> loaded{this};

  AUTHORED(DictionaryPlayerCloudDataServerSide, NetworkBehaviour, ())
};

}  // namespace varnokast
