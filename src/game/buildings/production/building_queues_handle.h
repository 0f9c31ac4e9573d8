#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "platform/net/remote_call.h"
#include "platform/net/synced_list.h"
#include "platform/net/synced_map.h"

namespace varnokast {

class Building;
class SOUnitCreateCost;

/// A building's production. Each kind of unit has a queue of its own and they run side by side; technologies are
/// researched one at a time. Only the owner sees the queues, and it removes itself wherever it has nothing to do.
class BuildingQueuesHandle : public NetworkBehaviourReconnect {
 public:
  // Raised on the owner's phone.
  Event<uint8_t, uint8_t> OnUnitsQueueUpdated;  ///< a unit cost's id and its new quantity
  Event<uint16_t> OnTechnologyQueueAdd;
  Event<uint16_t> OnTechnologyQueueRemove;
  /// The server has gone on to the next item, so a display may start its next count-down.
  Event<uint8_t> onUnitQueueContinues;
  Event<> onTechnologyQueueContinues;
  /// He tried to cancel what is already under way.
  Event<> onUnitCancelRefused;
  Event<> onTechnologyCancelRefused;

  ServerCall<uint8_t> RpcAddUnitCreateCostToQueue{this, &BuildingQueuesHandle::OrderUnit, {.ownerOnly = true}};
  ServerCall<uint8_t> RpcRemoveUnitCreateCostFromQueue{
      this, &BuildingQueuesHandle::CancelOneUnit, {.ownerOnly = true, .runLocally = true}};
  ServerCall<uint8_t> RpcRemoveAllUnitCreateCostFromQueue{
      this, &BuildingQueuesHandle::CancelWaitingUnits, {.ownerOnly = true, .runLocally = true}};
  ServerCall<uint16_t> RpcAddTechnologyToQueue{this, &BuildingQueuesHandle::OrderTechnology, {.ownerOnly = true}};
  ServerCall<int32_t> RpcRemoveTechnologyFromQueue{
      this, &BuildingQueuesHandle::CancelTechnology, {.ownerOnly = true, .runLocally = true}};

  Building& RefBuildingOwner() const;
  bool BuildingCanHaveQueues() const;
  /// By unit cost, the one in production included. A kind that is done stays at 0.
  const OrderedMap<uint8_t, uint8_t>& PendingUnits() const {
    return syncDictionaryUnitCreationCostId_QuantityPendingToCreate.Get();
  }
  uint8_t PendingUnitsOf(uint8_t costId) const;
  /// The first is in research.
  const std::vector<uint16_t>& PendingTechnologies() const { return syncListTechnologiesIdPendingToResearch.Get(); }
  /// The owner has as many living units of that cost as it allows.
  bool IsUnitCreationCostReachingQuantityLimit(const SOUnitCreateCost& cost) const;

 private:
  void OnServerStart() override;
  void OnClientStart() override;
  void OnServerStop() override;

  bool PlayerCanSendDataToServer() const;
  void OrderUnit(uint8_t costId);
  void CancelOneUnit(uint8_t costId) { CancelUnits(costId, 1); }
  void CancelWaitingUnits(uint8_t costId) { CancelUnits(costId, UINT8_MAX); }
  void CancelUnits(uint8_t costId, int most);
  void OrderTechnology(uint16_t technologyId);
  void CancelTechnology(int32_t technologyId);

  Sequence CouProduce(Ref<SOUnitCreateCost> cost, uint8_t costId);
  Sequence CouResearch();

  void OnUnitsChanged(SyncChange change, uint8_t costId, uint8_t quantity, bool asServer);
  void OnTechnologiesChanged(SyncChange change, uint16_t technologyId, int index, bool asServer);
  void ContinueResearch() { onTechnologyQueueContinues.Raise(); }
  void ContinueUnits(uint8_t costId) { onUnitQueueContinues.Raise(costId); }

  ClientCall<> RpcContinueWithQueueResearchTechnology{this, &BuildingQueuesHandle::ContinueResearch};
  ClientCall<uint8_t> RpcContinueWithQueueCreateUnit{this, &BuildingQueuesHandle::ContinueUnits};
  SyncedMap<uint8_t, uint8_t> syncDictionaryUnitCreationCostId_QuantityPendingToCreate{
      this, &BuildingQueuesHandle::OnUnitsChanged, {.readers = Readers::Owner}};
  SyncedList<uint16_t> syncListTechnologiesIdPendingToResearch{
      this, &BuildingQueuesHandle::OnTechnologiesChanged, {.readers = Readers::Owner}};

  OrderedMap<uint8_t, SequenceHandle> productions;

  AUTHORED(BuildingQueuesHandle, NetworkBehaviourReconnect, ())
};

}  // namespace varnokast
