/*
 * Carries a construction site from its spawn to one of two ends. The start hooks register and size
 * its collider, report it to the owner's BuildingCreation and listen for new buildings. A
 * villager's arrival then replaces it with the real building, or a cancel, by the owner or because
 * of a building in the footprint, takes back the count and refunds the price. Both ends test
 * IsSpawned first, so a call after the site has ended does nothing.
 */
#include "game/buildings/construction/template_base_to_building.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/catalogue/dictionary_so_building_create_cost.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/building_colliders.h"
#include "game/buildings/registry/building_utilities.h"

namespace varnokast {

Ref<SOBuildingCreateCost> TemplateBaseToBuilding::Cost() const {
  return (*DictionarySOBuildingCreateCost::Instance)[createCostId.Get()];
}

const PlayerObjects& TemplateBaseToBuilding::Player() const {
  return *(*DictionaryConnectionPlayers::Instance)[playerIdLogin.Get()];
}

void TemplateBaseToBuilding::Setup(const SOBuildingCreateCost& cost, const PlayerObjects& owner) {
  createCostId.Set(cost.Id);
  playerIdLogin.Set(owner.PlayerIdLogin);
  playerTeamId.Set(owner.PlayerTeamId);
  // Kept so that the refund equals the price worked out at placement. It is a plain field, not a
  // synced one, as only the server pays it back.
  paid = PriceOf(cost);
}

void TemplateBaseToBuilding::OnNetworkStart() {
  // Registered before the cost is tested, so that the removal in OnNetworkStop has its counterpart
  // even when there is no cost.
  DictionaryColliderTemplateBaseToBuilding::Instance->AddCollider(*boxCollider, this);
  if (!Cost()) return;
  // Each peer works out the footprint itself from the cost and the position; it is not sent.
  boundsTemplateBaseToBuilding = Cost()->prefabBuilding->FootprintAt(Position());
  boxCollider->SetSize(boundsTemplateBaseToBuilding.Size());
}

void TemplateBaseToBuilding::OnServerStart() {
  seBuildingIdAddedInServer->Subscribe({this, &TemplateBaseToBuilding::OnBuildingIdAddedInServer});
  boxCollider->SetEnabled(true);
  Player().RefBuildingCreation->OnTemplateBaseToBuildingAddedInServer(createCostId.Get());
}

void TemplateBaseToBuilding::OnServerStop() {
  seBuildingIdAddedInServer->Unsubscribe({this, &TemplateBaseToBuilding::OnBuildingIdAddedInServer});
}

void TemplateBaseToBuilding::OnNetworkStop() {
  // The dictionary may be gone before the site stops, and then there is nothing to remove from.
  if (DictionaryColliderTemplateBaseToBuilding::Instance)
    DictionaryColliderTemplateBaseToBuilding::Instance->RemoveCollider(*boxCollider);
}

std::vector<Ref<Building>> TemplateBaseToBuilding::BuildingsInTheWay() const {
  return BuildingUtilities::GetBuildingsThatCollisionWithBounds(boundsTemplateBaseToBuilding,
                                                                layerMaskBuildingObstacles);
}

void TemplateBaseToBuilding::OnBuildingIdAddedInServer() {
  // The event does not tell where the new building stands, so the footprint is searched again each
  // time; buildings elsewhere leave the site alone.
  if (!IsSpawned() || BuildingsInTheWay().empty()) return;
  // Sent before the site is despawned, because the call travels through the site's own network
  // object.
  RpcNotifyToPlayerBuildingCanceledByAnotherBuildingConstructionInThisBounds(Owner());
  DestroyAndCancelBuilding();
}

void TemplateBaseToBuilding::DestroyAndCancelBuilding() {
  if (!IsSpawned()) return;
  Player().RefBuildingCreation->OnTemplateBaseToBuildingRemovedInServer(createCostId.Get());
  Player().RefPlayerResources->AddResourcesQuantity(paid);
  Despawn();
}

Ref<Building> TemplateBaseToBuilding::VillagerWantStartToBuildThis() {
  if (!IsSpawned()) return {};
  // The building spawned below stands in this same footprint. Were the site still listening, it
  // could take that building for an obstacle and refund itself.
  seBuildingIdAddedInServer->Unsubscribe({this, &TemplateBaseToBuilding::OnBuildingIdAddedInServer});
  if (const std::vector<Ref<Building>> obstacles = BuildingsInTheWay(); !obstacles.empty()) {
    for (const Ref<Building>& obstacle : obstacles) {
      // CreateSite does not look at buildings, so one may have stood here all along without the
      // site's team seeing it.
      obstacle->RpcDiscoverBuildingInFogWarBecauseIsObstacleToOtherPlayerBuild(playerTeamId.Get());
    }
    DestroyAndCancelBuilding();
    return {};
  }

  Building& building = Building::Create(*Cost(), boundsTemplateBaseToBuilding.center, Player());
  // The site's count is not taken back on this path. The building carries it on, so an owner with
  // a count of 1 still has 1 afterwards.
  building.countsTowardsLimit = true;
  building.Spawn(Owner());
  Despawn();
  return building;
}

}  // namespace varnokast
