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
  /// The colour, captain and cosmetics of the empire that he plays: the defaults if his record has no entry for it.
  WrapperEmpireCosmetics GetEmpireCosmetics(const std::string& login) const;
  /// Daily, weekly, monthly, season and challenge quests, in that order.
  std::vector<WrapperQuest> GetCurrentQuestsOfPlayer(const std::string& login) const;

 private:
  void OnCreate() override { Instance = this; }
  Sequence CouLoadAllPlayersCloudData();
  void Add(const WrapperPlayerLoginIdPlayerCloudData& record);

  std::vector<std::string> listPlayerLoginId;
  std::vector<uint8_t> listPlayerLoginIdEmpireIdSelected;
  OrderedMap<std::string, WrapperPlayerLoginIdPlayerCloudData>
      dictionaryPlayerLoginId_WrapperPlayerLoginIdPlayerCloudData;
  Synced<bool> loaded{this};

  AUTHORED(DictionaryPlayerCloudDataServerSide, NetworkBehaviour, ())
};

}  // namespace varnokast
