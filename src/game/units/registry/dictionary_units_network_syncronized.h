#pragma once

#include "game/core/battle_id_registry.h"
#include "game/units/behaviours/unit_behaviours.h"

namespace varnokast {

class SOUnitBattle;
class Unit;

/// The battle's living units by id, on every peer. A phone that hosts the battle raises only the server's channels.
class DictionaryUnitsNetworkSyncronized : public BattleIdRegistry<DictionaryUnitsNetworkSyncronized, Unit> {
 public:
  /// Raised before the unit knows its own id: take it from the payload.
  Ref<ScriptableEventUshort> seUnitBattleIdAddedInServer;
  Ref<ScriptableEventUshort> seUnitBattleIdAddedInClient;
  /// Raised while the unit can still be looked up.
  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;
  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInClient;

  uint16_t AddUnitInServer(Unit& unit);
  void RemoveUnitIdInServer(uint16_t id);
  void AddUnitIdInClient(uint16_t id, Unit& unit);
  void RemoveUnitIdInClient(uint16_t id);

  bool GetIfUnitBattleIdExist(uint16_t id) const { return Contains(id); }
  /// Throws for such an id.
  SOUnitBattle& GetSOUnitBattleFromUnitId(uint16_t id) const;

  const OrderedMap<uint16_t, Ref<Unit>>& AllUnits() const { return Entries(); }
  uint16_t GetQuantityUnitsFromPlayer(uint8_t playerIdCount) const;
  /// Those whose behaviour is among `behaviours`, which a client knows only of its own.
  std::vector<Ref<Unit>> GetAllUnitsVillagerOfPlayerIdCount(uint8_t playerIdCount, UnitBehaviours behaviours) const;
  std::vector<Ref<Unit>> GetAllUnitsOfPlayerIdLogin(std::string_view playerIdLogin) const;

  AUTHORED(DictionaryUnitsNetworkSyncronized, Singleton<DictionaryUnitsNetworkSyncronized>,
           (seUnitBattleIdAddedInServer, seUnitBattleIdAddedInClient, seUnitBattleIdRemovedInServer,
            seUnitBattleIdRemovedInClient))
};

}  // namespace varnokast
