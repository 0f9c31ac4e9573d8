/*
 * Runs a building's production on the server: orders are checked and paid for on arrival, wait in
 * synchronized collections and are worked off by sequences. Units are counted per cost id, and
 * each id has its own sequence, so different units are made side by side. Technologies share one
 * list and are researched one at a time, in order. Cancelling gives back the price but spares what
 * is at the head of the queue, which the sequences rely on. Changes to the collections reach the
 * interface as events.
 */
#include "game/buildings/production/building_queues_handle.h"

#include "game/battle_setup/players/player_send_commands_to_server_manager.h"
#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/economy/player_population.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/economy/resource_amounts.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/progression/tech_tree/tech_tree_in_battle.h"
#include "game/units/catalogue/dictionary_so_unit_create_cost.h"
#include "game/units/catalogue/player_unit_creation_quantity.h"
#include "game/units/catalogue/so_unit_create_cost.h"

namespace varnokast {
namespace {

/// The first frame already counts.
Sequence CouCountDown(float seconds) {
  // With frames of 0.4 seconds, 1 second runs down to 0.6, 0.2 and -0.2, so it ends after three
  // frames. Zero or less ends at once, without waiting for a frame.
  for (; seconds > 0; co_await NextFrame()) seconds -= Time::Delta();
}

template <class T>
bool Offers(const std::vector<Ref<T>>& offered, const Ref<T>& asked) {
  // An empty reference counts as not offered, even if the list holds one.
  return asked && std::find(offered.begin(), offered.end(), asked) != offered.end();
}

}  // namespace

Building& BuildingQueuesHandle::RefBuildingOwner() const { return *GetComponent<Building>(); }

bool BuildingQueuesHandle::BuildingCanHaveQueues() const {
  const SOBuilding& kind = *RefBuildingOwner().soBuilding;
  // One kind of product is enough. A building with neither loses this component when it starts.
  return !kind.arraySoUnitCreateCostThatCanCreate.empty() || !kind.arraySoTechnologiesThatCanResearch.empty();
}

uint8_t BuildingQueuesHandle::PendingUnitsOf(uint8_t costId) const {
  const uint8_t* quantity = PendingUnits().Find(costId);
  // An id that was never ordered counts as 0. A finished queue keeps its entry with 0, which
  // CancelUnits tells apart from a missing one.
  return quantity ? *quantity : 0;
}

bool BuildingQueuesHandle::IsUnitCreationCostReachingQuantityLimit(const SOUnitCreateCost& cost) const {
  // A restriction of 0 means no limit. With one of 5, the fifth unit created already makes this
  // true.
  return cost.quantityUnitsRestriction != 0 &&
         Player().RefPlayerUnitCreationQuantity->GetQuantityCreatedOfUnitCreateCostFromId(cost.Id) >=
             cost.quantityUnitsRestriction;
}

void BuildingQueuesHandle::OnServerStart() {
  if (BuildingCanHaveQueues()) {
    // Runs even when only units are on offer, and then just waits for a list that stays empty.
    StartSequence(CouResearch());
  } else {
    Destroy(this);
  }
}

void BuildingQueuesHandle::OnClientStart() {
  if (!IsLocalPlayer() || !BuildingCanHaveQueues()) Destroy(this);
}

void BuildingQueuesHandle::OnServerStop() {
  // Stops the sequences first, so that nothing more is delivered while the queues are given up.
  StopAllSequences();
  if (IsTearingDown()) return;
  // Nothing is refunded, but the technologies can be ordered again elsewhere.
  for (const uint16_t id : PendingTechnologies())
    Player().RefDictionaryTechnologiesPlayer->RpcSetTechnologyPendingToResearch(id, false);
}

bool BuildingQueuesHandle::PlayerCanSendDataToServer() const { return Player().CanSendDataToServer(); }

void BuildingQueuesHandle::OrderUnit(uint8_t costId) {
  if (!PlayerCanSendDataToServer()) {
    LogError("Hacker RpcAddUnitCreateCostToCreationQueue player Id already lose: {}", PlayerIdLogin());
    return;
  }
  const Building& building = RefBuildingOwner();
  const Ref<SOUnitCreateCost> cost = (*DictionarySOUnitCreateCost::Instance)[costId];
  // The id comes with the order, so it is held against this building's own list, and a site still
  // under construction takes no orders.
  if (!building.ConstructionBuildingFinished() ||
      !Offers(building.soBuilding->arraySoUnitCreateCostThatCanCreate, cost))
    return;
  // The count is one byte: at 255 another order would wrap it to 0 and lose the whole queue. The
  // quantity limit is not tested here, so units beyond it are accepted and paid for, then wait in
  // CouProduce.
  if (PendingUnitsOf(costId) == UINT8_MAX ||
      !building.RefPlayerResources().HaveThisQuantityOfEachResource(PriceOf(*cost)))
    return;

  // Has to precede the start of the sequence, which ends at once if it finds nothing pending.
  syncDictionaryUnitCreationCostId_QuantityPendingToCreate.Set(costId, PendingUnitsOf(costId) + 1);
  building.RefPlayerResources().ConsumeQuantityOfEachResource(PriceOf(*cost));
  // A running sequence picks up the higher count by itself. A second one for the same id would
  // produce the queue twice as fast.
  if (!productions[costId].Running()) productions[costId] = StartSequence(CouProduce(cost, costId));
}

void BuildingQueuesHandle::CancelUnits(uint8_t costId, int most) {
  if (!PendingUnits().contains(costId)) {
    LogError("Hacker removing unit that no is enqueue in the building");
    return;
  }
  // One unit always stays, as it may be in production: with 3 pending and 5 to cancel, min(2, 5)
  // cancels 2 and leaves 1. With 1 pending the result is 0 and the request is refused.
  const int cancelled = std::min(PendingUnitsOf(costId) - 1, most);
  if (cancelled <= 0) {
    if (IsClient()) onUnitCancelRefused.Raise();
    return;
  }
  if (!IsServer()) return;
  const ResourceAmounts price = PriceOf(*(*DictionarySOUnitCreateCost::Instance)[costId]);
  // Two units at 20000 would give back 40000, which is held at 32767 and not wrapped to a negative
  // refund.
  const auto refund = [&](int16_t each) { return Saturate<int16_t>(each * cancelled); };
  Player().RefPlayerResources->AddResourcesQuantity({refund(price.wood), refund(price.gold), refund(price.food)});
  syncDictionaryUnitCreationCostId_QuantityPendingToCreate.Set(costId, PendingUnitsOf(costId) - cancelled);
}

void BuildingQueuesHandle::OrderTechnology(uint16_t technologyId) {
  if (!PlayerCanSendDataToServer()) {
    LogError("Hacker RpcAddTechnologyToQueue player Id already lose: {}", PlayerIdLogin());
    return;
  }
  const Building& building = RefBuildingOwner();
  const Ref<SOTechnology> technology = (*DictionarySOTechnology::Instance)[technologyId];
  if (!building.ConstructionBuildingFinished() ||
      !Offers(building.soBuilding->arraySoTechnologiesThatCanResearch, technology))
    return;
  if (!PlayerMayResearchTechnology(PlayerIdLogin(), *technology)) {
    LogError("Hacker RpcAddTechnologyToQueue technology not unlocked in the tech tree: {}", PlayerIdLogin());
    return;
  }
  DictionaryTechnologiesPlayer& technologies = building.RefDictionaryTechnologiesPlayer();
  // The pending mark belongs to the player and not to the building, so it keeps a technology from
  // being queued and paid for in two places.
  if (!technologies.CanBuyTechnology(technologyId) || !technologies.CanReseachTechnology(technologyId) ||
      technologies.IsTechnologyPendingToResearch(technologyId)) {
    return;
  }
  syncListTechnologiesIdPendingToResearch.Add(technologyId);
  technologies.RpcSetTechnologyPendingToResearch(technologyId, true);
  building.RefPlayerResources().ConsumeQuantityOfEachResource(PriceOf(*technology));
}

void BuildingQueuesHandle::CancelTechnology(int32_t technologyId) {
  const auto queued = std::ranges::find(PendingTechnologies(), technologyId);
  if (queued == PendingTechnologies().end()) return;
  // The first entry is the one being researched. CouResearch removes index 0 when it is done, so
  // taking the entry away here would make it drop the wrong technology.
  if (queued == PendingTechnologies().begin()) {
    if (IsClient()) onTechnologyCancelRefused.Raise();
    return;
  }
  if (!IsServer()) return;
  Player().RefPlayerResources->AddResourcesQuantity(PriceOf(*(*DictionarySOTechnology::Instance)[*queued]));
  Player().RefDictionaryTechnologiesPlayer->RpcSetTechnologyPendingToResearch(*queued, false);
  // Comes last, because the refund and the mark still read the id through the iterator.
  syncListTechnologiesIdPendingToResearch.RemoveAt(queued - PendingTechnologies().begin());
}

// Makes the pending units of one id in turn, without charging for them, as OrderUnit already did.
// It ends when the count reaches 0, and the next order starts a new one.
Sequence BuildingQueuesHandle::CouProduce(Ref<SOUnitCreateCost> cost, uint8_t costId) {
  const auto belowLimit = [&] { return !IsUnitCreationCostReachingQuantityLimit(*cost); };
  const auto housed = [&] {
    // Units without a population cost need no free slot, so they are delivered even when the
    // population is full.
    return cost->populationCost == 0 || Player().RefPlayerPopulation->ThereIsPopulationSlotAvaible();
  };
  while (PendingUnitsOf(costId) > 0) {
    co_await Until(belowLimit);
    co_await CouCountDown(cost->timeToCreate);
    // Another building may have delivered the last one allowed in the meantime.
    co_await Until([&] { return housed() && belowLimit(); });
    RefBuildingOwner().CreateUnitFromSoUnitCreateCostId(costId);
    // Reads the count again, since orders and cancellations may have changed it during the waits.
    // CancelUnits leaves at least 1, so this can't fall below 0.
    syncDictionaryUnitCreationCostId_QuantityPendingToCreate.Set(costId, PendingUnitsOf(costId) - 1);
    co_await NextFrame();
    // Holds back the client's signal while the limit is reached, so its queue doesn't move on
    // before this one can.
    co_await Until(belowLimit);
    RpcContinueWithQueueCreateUnit(Owner(), costId);
  }
}

Sequence BuildingQueuesHandle::CouResearch() {
  while (true) {
    co_await Until([&] { return !PendingTechnologies().empty(); });
    // The id is copied, and its entry stays in the list while it is researched. It therefore still
    // counts as queued, and new orders line up behind it.
    const uint16_t id = PendingTechnologies().front();
    co_await CouCountDown((*DictionarySOTechnology::Instance)[id]->timeToResearch);
    Player().RefDictionaryTechnologiesPlayer->RpcSetTechnologyResearched(id);
    syncListTechnologiesIdPendingToResearch.RemoveAt(0);
    co_await NextFrame();
    RpcContinueWithQueueResearchTechnology(Owner());
    co_await NextFrame();
  }
}

void BuildingQueuesHandle::OnUnitsChanged(SyncChange change, uint8_t costId, uint8_t quantity, bool asServer) {
  // Server-side changes are left out, so a machine that is both server and client doesn't report
  // them twice. A removed entry raises nothing; a finished queue is reported by its quantity of 0.
  if (!asServer && change != SyncChange::Removed) OnUnitsQueueUpdated.Raise(costId, quantity);
}

void BuildingQueuesHandle::OnTechnologiesChanged(SyncChange change, uint16_t technologyId, int, bool asServer) {
  // Whatever is not an addition is reported as a removal, with the id that the change carries.
  if (!asServer) (change == SyncChange::Added ? OnTechnologyQueueAdd : OnTechnologyQueueRemove).Raise(technologyId);
}

}  // namespace varnokast
