#pragma once

#include "game/core/battle_id_registry.h"

namespace varnokast {

class Building;
class SOBuilding;

/// The battle's buildings by id, on every peer. A phone that hosts the battle raises only the server's channels.
class DictionaryBuildingsNetworkSyncronized : public BattleIdRegistry<DictionaryBuildingsNetworkSyncronized, Building> {
 public:
  /// Raised before the building knows its own id: take it from the payload.
  Ref<ScriptableEventUshort> seBuildingIdAddedInServer;
  Ref<ScriptableEventUshort> seBuildingIdAddedInClient;
  /// Raised while the building can still be looked up.
  Ref<ScriptableEventUshort> seBuildingIdRemovedInServer;
  Ref<ScriptableEventUshort> seBuildingIdRemovedInClient;

  uint16_t AddBuildingInServer(Building& building);
  void RemoveBuildingIdInServer(uint16_t id);
  void AddBuildingIdInClient(uint16_t id, Building& building);
  void RemoveBuildingIdInClient(uint16_t id);

  // These throw for such an id.
  Building& GetBuildingReferenceFromBuildingId(uint16_t id) const;
  SOBuilding& GetSOBuildingFromBuildingId(uint16_t id) const;

  const OrderedMap<uint16_t, Ref<Building>>& AllBuildings() const { return Entries(); }
  /// Of the buildings that this peer owns.
  std::vector<uint16_t> GetListAllBuildingOwnerBattleId() const;
  std::vector<Ref<Building>> GetAllBuildingsOfPlayerIdLogin(std::string_view playerIdLogin) const;

  AUTHORED(DictionaryBuildingsNetworkSyncronized, Singleton<DictionaryBuildingsNetworkSyncronized>,
           (seBuildingIdAddedInServer, seBuildingIdAddedInClient, seBuildingIdRemovedInServer,
            seBuildingIdRemovedInClient))
};

}  // namespace varnokast
