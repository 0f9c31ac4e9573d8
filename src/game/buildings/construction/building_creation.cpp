/*
 * Turns a player's request into a construction site or, through the other call, straight into a
 * building. Both paths keep one order: MayRequest checks the cost, its owner and the limit, then
 * the ground is tested, then CanAfford checks technologies and resources. Only after that is the
 * object spawned and the price taken, so a refused request changes nothing. The limit rests on a
 * synced count for each cost id, which sites report to and direct buildings raise here.
 */
#include "game/buildings/construction/building_creation.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/players/player_send_commands_to_server_manager.h"
#include "game/buildings/catalogue/dictionary_so_building_create_cost.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/construction/build_system_utilities.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"

namespace varnokast {

// A cost that was never counted has no entry and reads as 0.
uint8_t BuildingCreation::GetQuantityBuildedOfBuildingCreateCostFromId(uint8_t costId) const {
  const uint8_t* quantity = syncDictionarySOBuildingCreateCostId_quantityBuilded.Get().Find(costId);
  return quantity ? *quantity : 0;
}

bool BuildingCreation::IsAtLimit(const SOBuildingCreateCost& cost) const {
  // A count is one byte, which also limits the costs that have no limit of their own.
  const uint8_t limit = cost.quantityBuildingsRestriction != 0 ? cost.quantityBuildingsRestriction : UINT8_MAX;
  // With a restriction of 2, counts 0 and 1 pass and 2 is at the limit; with a restriction of 0,
  // only 255 is.
  return GetQuantityBuildedOfBuildingCreateCostFromId(cost.Id) >= limit;
}

void BuildingCreation::CreateSite(uint8_t costId, uint8_t x, uint8_t z) {
  // The coordinates are bytes, so a request can only name whole metres from 0 to 255, at height 0.
  const Vec3 position(x, 0, z);
  if (!MayRequest(costId, position)) return;
  const SOBuildingCreateCost& cost = *(*DictionarySOBuildingCreateCost::Instance)[costId];
  // The phone tests the place before it sends; a modified one could ask for a site on water.
  if (!BuildSystemUtilities::IsGroundFreeToBuild(cost.prefabBuilding->FootprintAt(position))) {
    LogError("Hacker RpcCreateBuilding Find ObstacleInBuildingBounds");
    return;
  }
  if (!CanAfford(cost)) return;

  TemplateBaseToBuilding& site = Instantiate(prefabTemplateBaseToBuilding, {.position = position, .rotation = Quat()});
  // Setup has to come before Spawn, because the site's start hooks read the cost and player ids
  // that it stores.
  site.Setup(cost, Player());
  // The site reports itself to this object's count when it starts on the server. A Count call here
  // as well would count it twice.
  site.Spawn(Owner());
  Player().RefPlayerResources->ConsumeQuantityOfEachResource(PriceOf(cost));
}

void BuildingCreation::CreateBuilding(uint8_t costId, uint8_t x, uint8_t z) {
  const Vec3 position(x, 0, z);
  if (!MayRequest(costId, position)) return;
  const SOBuildingCreateCost& cost = *(*DictionarySOBuildingCreateCost::Instance)[costId];
  // Stricter than for a site: colliders on the obstacle layers and unwalkable ground refuse it
  // too. The last argument marks the caller as the server, which leaves out the fog test.
  if (!BuildSystemUtilities::CanBuildInBoundsBecauseThereIsNoObstacles(cost.prefabBuilding->FootprintAt(position),
                                                                       layerMaskBuildObstacles, true)) {
    LogError("Hacker RpcCreateBuilding Find ObstacleInBuildingBounds");
    return;
  }
  if (!CanAfford(cost)) return;

  Building& building = Building::Create(cost, position, Player());
  building.countsTowardsLimit = true;
  // No site stands behind this building to report it, so it is counted by hand.
  Count(cost.Id, 1);
  building.Spawn(Owner());
  Player().RefPlayerResources->ConsumeQuantityOfEachResource(PriceOf(cost));
}

// Checks what both requests share, before any ground or price is looked at. Broken rules are
// logged with the player's id, while a reached limit is refused silently.
bool BuildingCreation::MayRequest(uint8_t costId, Vec3 position) const {
  const auto refuse = [&](std::string_view rule) {
    LogError("Hacker RpcCreateBuilding {} player Id : {}", rule, PlayerIdLogin());
    return false;
  };
  const Ref<SOBuildingCreateCost> cost = (*DictionarySOBuildingCreateCost::Instance)[costId];
  // The empty cost is ruled out first, since the later checks and both callers read through it.
  if (!cost ||
      !DictionarySOEmpiresBattle::Instance->VerifyPlayerIdLoginIsOwnerOfSoBuildingCreateCost(PlayerIdLogin(), costId)) {
    return refuse("VerifyPlayerIdLoginIsOwnerOfSoBuildingCreateCost");
  }
  if (!cost->playerCanBuildThis) return refuse("tmpBuildingCreateCost.PlayerCanBuildThis");
  if (!Player().CanSendDataToServer()) return refuse("Creating building when already lose");
  if (!BuildSystemUtilities::IsInsideMap(cost->prefabBuilding->FootprintAt(position))) return refuse("Outside the map");
  return !IsAtLimit(*cost);
}

// Only looks, and spends nothing; the callers take the price after the spawn. A player who lacks
// both a technology and resources gets just the technology line in the log.
bool BuildingCreation::CanAfford(const SOBuildingCreateCost& cost) const {
  if (!Player().RefDictionaryTechnologiesPlayer->CheckIfAllTechnologiesAreResearched(
          cost.arraySoTechnologiesRequerimentToBuild)) {
    LogError("Hacker RpcCreateBuilding Not tmpAllTechnologiesRequiredAreResearched");
    return false;
  }
  if (!Player().RefPlayerResources->HaveThisQuantityOfEachResource(PriceOf(cost))) {
    LogError("Hacker RpcCreateBuilding Not HaveThisQuantityOfEachResource");
    return false;
  }
  return true;
}

void BuildingCreation::Count(uint8_t costId, int change) {
  // The sum is an int so that 0 - 1 gives -1 and is dropped instead of wrapping to 255, and 255 +
  // 1 reaches Saturate as 256.
  const int quantity = GetQuantityBuildedOfBuildingCreateCostFromId(costId) + change;
  if (quantity >= 0) syncDictionarySOBuildingCreateCostId_quantityBuilded.Set(costId, Saturate<uint8_t>(quantity));
}

void BuildingCreation::OnCountChanged(SyncChange, uint8_t, uint8_t, bool asServer) {
  // The server's side of the change is skipped, as are other players' copies, so that only the
  // owner's client hears of it.
  if (!asServer && IsOwner()) OnDictionaryBuildReachLimitUpdatedClient.Raise();
}

}  // namespace varnokast
