#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"

namespace varnokast {

class Building;
class SOBuilding;

/// The battle's buildings by id, on every peer. A phone that hosts the battle raises only the server's channels.
class DictionaryBuildingsNetworkSyncronized : public Singleton<DictionaryBuildingsNetworkSyncronized> {
 public:
  /// Raised before the building knows its own id: take it from the payload.
  Ref<ScriptableEventUshort> seBuildingIdAddedInServer;
  Ref<ScriptableEventUshort> seBuildingIdAddedInClient;
  /// Raised while the building can still be looked up.
  Ref<ScriptableEventUshort> seBuildingIdRemovedInServer;
  Ref<ScriptableEventUshort> seBuildingIdRemovedInClient;

  /// Gives its id. Ids are never reused within a battle.
  uint16_t AddBuildingInServer(Building& building);
  void RemoveBuildingIdInServer(uint16_t id) { Remove(id, seBuildingIdRemovedInServer); }
  void AddBuildingIdInClient(uint16_t id, Building& building) { Add(id, building, seBuildingIdAddedInClient); }
  void RemoveBuildingIdInClient(uint16_t id) { Remove(id, seBuildingIdRemovedInClient); }

  /// Empty for an id that is not registered.
  Ref<Building> operator[](uint16_t id) const;
  // These throw for such an id.
  Building& GetBuildingReferenceFromBuildingId(uint16_t id) const;
  SOBuilding& GetSOBuildingFromBuildingId(uint16_t id) const;

  const OrderedMap<uint16_t, Ref<Building>>& AllBuildings() const { return dictionaryBuildingId_Building; }
  /// Of the buildings that this peer owns.
  std::vector<uint16_t> GetListAllBuildingOwnerBattleId() const;
  std::vector<Ref<Building>> GetAllBuildingsOfPlayerIdLogin(std::string_view playerIdLogin) const;

 private:
  void Add(uint16_t id, Building& building, const Ref<ScriptableEventUshort>& channel);
  void Remove(uint16_t id, const Ref<ScriptableEventUshort>& channel);

  OrderedMap<uint16_t, Ref<Building>> dictionaryBuildingId_Building;
  uint16_t actualIndexBuildingId = 0;

  AUTHORED(DictionaryBuildingsNetworkSyncronized, Singleton,
           (seBuildingIdAddedInServer, seBuildingIdAddedInClient, seBuildingIdRemovedInServer,
            seBuildingIdRemovedInClient))
};

}  // namespace varnokast
