#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"
#include "game/units/behaviours/unit_behaviours.h"

namespace varnokast {

class SOUnitBattle;
class Unit;

/// The battle's living units by id, on every peer. A phone that hosts the battle raises only the server's channels.
class DictionaryUnitsNetworkSyncronized : public Singleton<DictionaryUnitsNetworkSyncronized> {
 public:
  /// Raised before the unit knows its own id: take it from the payload.
  Ref<ScriptableEventUshort> seUnitBattleIdAddedInServer;
  Ref<ScriptableEventUshort> seUnitBattleIdAddedInClient;
  /// Raised while the unit can still be looked up.
  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;
  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInClient;

  /// Gives its id. After 65,536 units the ids start again, and skip those in use.
  uint16_t AddUnitInServer(Unit& unit);
  void RemoveUnitIdInServer(uint16_t id) { Remove(id, seUnitBattleIdRemovedInServer); }
  void AddUnitIdInClient(uint16_t id, Unit& unit) { Add(id, unit, seUnitBattleIdAddedInClient); }
  void RemoveUnitIdInClient(uint16_t id) { Remove(id, seUnitBattleIdRemovedInClient); }

  /// Empty for an id that is not registered.
  Ref<Unit> operator[](uint16_t id) const;
  bool GetIfUnitBattleIdExist(uint16_t id) const { return dictionaryUnitId_Unit.contains(id); }
  /// Throws for such an id.
  SOUnitBattle& GetSOUnitBattleFromUnitId(uint16_t id) const;

  const OrderedMap<uint16_t, Ref<Unit>>& AllUnits() const { return dictionaryUnitId_Unit; }
  uint16_t GetQuantityUnitsFromPlayer(uint8_t playerIdCount) const;
  /// Those whose behaviour is among `behaviours`, which a client knows only of its own.
  std::vector<Ref<Unit>> GetAllUnitsVillagerOfPlayerIdCount(uint8_t playerIdCount, UnitBehaviours behaviours) const;
  std::vector<Ref<Unit>> GetAllUnitsOfPlayerIdLogin(std::string_view playerIdLogin) const;

 private:
  void Add(uint16_t id, Unit& unit, const Ref<ScriptableEventUshort>& channel);
  void Remove(uint16_t id, const Ref<ScriptableEventUshort>& channel);

  OrderedMap<uint16_t, Ref<Unit>> dictionaryUnitId_Unit;
  uint16_t actualIndexUnitId = 0;

  AUTHORED(DictionaryUnitsNetworkSyncronized, Singleton,
           (seUnitBattleIdAddedInServer, seUnitBattleIdAddedInClient, seUnitBattleIdRemovedInServer,
            seUnitBattleIdRemovedInClient))
};

}  // namespace varnokast
