#pragma once

#include "game/battle_setup/empires/so_empire.h"
#include "platform/net/remote_call.h"
#include "platform/net/synced_map.h"

namespace varnokast {

/// Which empire each player chose. Once all have joined it fills the battle's catalogues, in the same order on every
/// peer, so that an asset's id means the same everywhere.
class DictionarySOEmpiresBattle : public NetworkBehaviour {
 public:
  static constexpr int kCreationOrder = -50;
  static constexpr uint8_t kNoEmpireId = 255;
  static inline Published<DictionarySOEmpiresBattle> Instance;

  Ref<SOEmpire> soEmpireGaia;
  Empires arraySOEmpires;

  ObserversCall<> RpcSetupAllSOEmpireInActualBattle{
      this, &DictionarySOEmpiresBattle::SetupCatalogues, {.kept = true, .runLocally = true}};

  /// Empty for an id that no empire has.
  Ref<SOEmpire> operator[](size_t empireId) const {
    return empireId < arraySOEmpires.size() ? arraySOEmpires[empireId] : nullptr;
  }
  /// Whether this peer's catalogues are complete.
  bool AllDictionarySOEmpiresSetup() const { return cataloguesSetUp; }

  /// For the server. A login keeps its first empire.
  void AddSOEmpireToSetup(const std::string& playerIdLogin, uint8_t empireId);
  /// `kNoEmpireId` for a login that has none.
  uint8_t GetEmpireIdSelectedFromPlayerIdLogin(const std::string& playerIdLogin) const;
  bool VerifyIfEmpireIdIsInBattle(int empireId) const;

  // These throw for a login without an empire.
  const SOEmpire& EmpireOf(const std::string& playerIdLogin) const {
    return *(*this)[GetEmpireIdSelectedFromPlayerIdLogin(playerIdLogin)];
  }
  const std::vector<Ref<SOBuildingCreateCost>>& GetArraySOBuildingCreateCostOfLocalPlayer() const;
  bool VerifyPlayerIdLoginIsOwnerOfSoBuildingCreateCost(const std::string& playerIdLogin, uint8_t costId) const;
  bool VerifyPlayerIdLoginIsOwnerOfSoUnitCreationCost(const std::string& playerIdLogin, uint8_t costId) const;

 private:
  void OnCreate() override;
  void SetupCatalogues();

  SyncedMap<std::string, uint8_t> dictionaryPlayerIdLogin_EmpireId{this};
  bool cataloguesSetUp = false;

  AUTHORED(DictionarySOEmpiresBattle, NetworkBehaviour, (soEmpireGaia, arraySOEmpires))
};

/// Appends what an empire lists to one of the battle's catalogues, each numbered by its place there. The number is a
/// byte, which wraps.
template <class T>
void AppendNumbered(std::vector<Ref<T>>& catalogue, const std::vector<Ref<T>>& listed) {
  for (const Ref<T>& each : listed) {
    each->Id = Wrap<uint8_t>(catalogue.size());
    catalogue.push_back(each);
  }
}

}  // namespace varnokast
