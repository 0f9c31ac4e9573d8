/*
 * Carries a building from its creation through construction, repair and damage to its removal.
 * Spawning registers its colliders and id and, on the server, queues the ground under it for a
 * walkability update; stopping undoes this. Health doubles as construction progress: builders add
 * it tick by tick, and reaching the maximum marks the building finished, which grants its
 * technologies and its population room. Synced values carry the stage and the finished state to
 * clients, where callbacks raise the local events.
 */
#include "game/buildings/entity/building.h"

#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/defence/building_behaviour.h"
#include "game/buildings/economy/player_population.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/registry/building_colliders.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/registry/layer_mask_setup_for_collisions.h"
#include "game/world/resources/spatial_hash_resources_values.h"
#include "game/world/walkability/grid_map_walkeability.h"
#include "platform/model/model.h"
#include "platform/navigation/navigation.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {

Building& Building::Create(const SOBuildingCreateCost& cost, Vec3 position, const PlayerObjects& owner) {
  Building& building = Instantiate(cost.prefabBuilding, {.position = position, .rotation = Quat()});
  // SetupHealth divides by this time, so it has to be set before the building starts on the
  // server.
  building.buildTime.Set(cost.buildTime);
  building.createCostId.Set(cost.Id);
  building.typeId.Set(cost.soBuildingType->id);
  building.RefReconnectNetworkObject().SetOwnerIdentity(owner);
  return building;
}

bool Building::BuildingNeedsReparation() const {
  return RefHealthPointsComponent().HealthPoints() < RefHealthPointsComponent().HealthPointsMax();
}

Ref<SOUnitBattle> Building::SoUnitBattleInsideBuilding() const { return soBuilding->soUnitBattleInsideBuilding; }

HealthPointsComponent& Building::RefHealthPointsComponent() const {
  if (!refHealthPointsComponent) refHealthPointsComponent = GetComponent<HealthPointsComponent>();
  return *refHealthPointsComponent;
}

Ref<BuildingQueuesHandle> Building::RefBuildingQueuesHandle() const { return GetComponent<BuildingQueuesHandle>(); }

PlayerResources& Building::RefPlayerResources() const { return *Player().RefPlayerResources; }

DictionaryTechnologiesPlayer& Building::RefDictionaryTechnologiesPlayer() const {
  return *Player().RefDictionaryTechnologiesPlayer;
}

Ref<Model> Building::GetMeshBuildingAtLastLevel() const {
  return GetGameObjectBuildingAtLastLevel().GetComponent<MeshRenderer>()->model;
}

Bounds Building::FootprintAt(Vec3 position) const { return {FromXZ(XZ(position)), boundsBuilding.extents}; }

void Building::SetBuildingIsSelected(bool value) {
  selected = value;
  onSelectedChanged.Raise();
}

void Building::OnNetworkStart() {
  GetObject().SetLayer(LayerMaskSetupForCollisions::BuildingLayerOf(PlayerIdCount()));
  // Snaps the footprint to whole units, so x = 12.6 becomes 13. The same bounds are used to block
  // the ground and to free it again.
  boundsBuilding.center = Vec3(RoundToInt(Position().x), 0, RoundToInt(Position().z));
  // Colliders come first, so that those who hear of the new building can already find it by place.
  for (const Ref<Collider>& collider : RegisteredColliders()) {
    collider->GetObject().SetLayer(GetObject().GetLayer());
    DictionaryColliderBuilding::Instance->AddCollider(*collider, this);
  }
  if (IsServer()) {
    // The server hands out the id, and clients register under the one that was synced to them.
    battleId.Set(DictionaryBuildingsNetworkSyncronized::Instance->AddBuildingInServer(*this));
  } else {
    DictionaryBuildingsNetworkSyncronized::Instance->AddBuildingIdInClient(battleId.Get(), *this);
  }
}

void Building::OnServerStart() {
  QueueFootprintWalkability(!buildingIsObstacle);
  for (size_t index = 1; index < arrayBuildingColliders.size(); ++index)
    arrayBuildingColliders[index]->SetEnabled(false);
  // Must run before the subscriptions below: SetupHealth puts the maximum back to the base figure
  // and would wipe out a bonus already added. A building that is finished by now keeps the health
  // it has.
  if (!finished.Get()) SetupHealth(false);
  for (const Ref<SOTechnology>& technology : soBuilding->arraySoTechnologiesToImproveHealthPoints) {
    RefDictionaryTechnologiesPlayer().SuscribeToTechnologyResearched(
        technology->Id, {this, &Building::OnTechnologyResearchedImproveHealthPoints}, true);
  }
  RefHealthPointsComponent().OnDeath.Add({this, &Building::OnDeathByLoseAllHealthPoints});
}

void Building::OnServerStop() {
  // When everything is being torn down, the player's objects that are used below may be gone as
  // well.
  if (IsTearingDown()) return;
  for (const Ref<SOTechnology>& technology : soBuilding->arraySoTechnologiesToImproveHealthPoints) {
    RefDictionaryTechnologiesPlayer().UnsuscribeToTechnologyResearched(
        technology->Id, {this, &Building::OnTechnologyResearchedImproveHealthPoints});
  }
  if (countsTowardsLimit) Player().RefBuildingCreation->OnTemplateBaseToBuildingRemovedInServer(createCostId.Get());
}

void Building::OnNetworkStop() {
  if (!IsTearingDown()) QueueFootprintWalkability(true);
  if (DictionaryBuildingsNetworkSyncronized::SingletonExist()) {
    DictionaryBuildingsNetworkSyncronized& registry = *DictionaryBuildingsNetworkSyncronized::Instance;
    IsServer() ? registry.RemoveBuildingIdInServer(battleId.Get()) : registry.RemoveBuildingIdInClient(battleId.Get());
  }
  if (!DictionaryColliderBuilding::Instance) return;
  for (const Ref<Collider>& collider : RegisteredColliders())
    DictionaryColliderBuilding::Instance->RemoveCollider(*collider);
}

std::span<const Ref<Collider>> Building::RegisteredColliders() const {
  // Without a client only the first collider is registered, in line with OnServerStart, which
  // switches the others off. Start and stop both go through here, so what was added is also what
  // is removed. The minimum covers a building without colliders.
  return std::span(arrayBuildingColliders)
      .first(IsClient() ? arrayBuildingColliders.size() : std::min<size_t>(1, arrayBuildingColliders.size()));
}

void Building::QueueFootprintWalkability(bool walkable) const {
  if (!Navigation::Instance) return;
  GridMapWalkeability::QueueFootprint(boundsBuilding, walkable);
  SpatialHashResourcesValues::Instance->UpdateSectorsAroundWorldPosition(Position());
}

void Building::SetupHealth(bool complete) {
  const int16_t full = soBuilding->healthPoints;
  const auto initial = Wrap<int16_t>(RoundToInt(full * 0.1f));
  RefHealthPointsComponent().SetHealthPointsMax(full);
  RefHealthPointsComponent().SetHealthPoints(complete ? full : initial);
  // Spreads the missing nine tenths over the build time. With 500 points and a build time of 30,
  // work starts at 50 and each tick adds 450 / 30 = 15.
  amoutHealthBuildPerTick = Saturate<int16_t>(RoundToInt((full - initial) / buildTime.Get()));
}

// Does one tick of a builder's work. False means that a finished building is whole already or that
// its owner lacks the wood for this tick; construction itself costs nothing here and always
// returns true.
bool Building::BuildOrRepairBuilding() {
  if (finished.Get()) {
    if (!BuildingNeedsReparation() || !RefPlayerResources().HaveThisQuantityOfWoodResource(costAmountWoodRepairPerTick))
      return false;
    RefPlayerResources().ConsumeQuantityOfEachResource({.wood = costAmountWoodRepairPerTick});
    AddHealth(amountHealthRepairPerTick);
    return true;
  }

  AddHealth(amoutHealthBuildPerTick);
  // Full health is the only sign that construction is complete, so damage taken meanwhile puts off
  // the finish.
  if (!BuildingNeedsReparation()) {
    finished.Set(true);
    GrantFinishingTechnologies();
  }
  const HealthPointsComponent& health = RefHealthPointsComponent();
  const int lastStage = std::max(static_cast<int>(arrayContructionLevel.size()) - 1, 0);
  // With four stages the last index is 3. Health 249 of 500 gives 250 / 500 * 3 = 1.5, hence stage
  // 1, and full health gives 3. The clamp catches small maximums, where the added point
  // overshoots: 3 of 3 would give 4.
  const int reached = FloorToInt((health.HealthPoints() + 1.0f) / health.HealthPointsMax() * lastStage);
  stage.Set(Wrap<uint8_t>(std::clamp(reached, 0, lastStage)));
  return true;
}

void Building::AddHealth(int16_t amount) {
  // What is this close to whole counts as whole, so that rounding never leaves a last tick to do.
  constexpr int kCloseEnough = 10;
  HealthPointsComponent& health = RefHealthPointsComponent();
  const int raised = health.HealthPoints() + amount;
  // With a maximum of 500, raising 480 by 15 gives 495, which is at least 490 and so becomes 500.
  // A result of 489 would stay as it is.
  health.SetHealthPoints(raised >= health.HealthPointsMax() - kCloseEnough ? health.HealthPointsMax()
                                                                           : Wrap<int16_t>(raised));
}

void Building::SetFullBuilded() {
  // Read before SetupHealth, which overwrites the maximum with the base figure. A building of 500
  // points with a researched 50 would otherwise drop from 550 to 500.
  const int16_t researchedMaximum = RefHealthPointsComponent().HealthPointsMax();
  SetupHealth(true);
  if (IsSpawned()) {
    // Its health technologies have been applied already, and will not be again.
    RefHealthPointsComponent().SetHealthPointsMax(researchedMaximum);
    RefHealthPointsComponent().SetHealthPoints(researchedMaximum);
  }
  finished.Set(true);
  stage.Set(Wrap<uint8_t>(arrayContructionLevel.size() - 1));
  GrantFinishingTechnologies();
}

void Building::GrantFinishingTechnologies() const {
  for (const Ref<SOTechnology>& technology : soBuilding->arraySoTechnologiesThatResearchFinishBuilding) {
    RefDictionaryTechnologiesPlayer().RpcSetTechnologyResearched(technology->Id);
  }
}

void Building::OnTechnologyResearchedImproveHealthPoints(uint16_t id, bool researched) {
  // Health gained from a technology is kept even if the technology is taken back.
  if (!researched) return;
  const int bonus = TruncateToInt((*DictionarySOTechnology::Instance)[id]->technologyValue);
  HealthPointsComponent& health = RefHealthPointsComponent();
  health.SetHealthPointsMax(Saturate<int16_t>(health.HealthPointsMax() + bonus));
  // Both figures rise by the same amount, so the missing health stays the same: 60 of 500 with a
  // bonus of 50 becomes 110 of 550. Construction under way therefore needs no extra ticks, unless
  // a value hits the 16-bit limit.
  health.SetHealthPoints(Saturate<int16_t>(health.HealthPoints() + bonus));
}

bool Building::RemoveHealthPoints(int16_t damage) { return RefHealthPointsComponent().TakeDamage(damage); }

void Building::DestroyBuilding() {
  for (const Ref<Collider>& collider : arrayBuildingColliders) collider->SetEnabled(false);
  RefHealthPointsComponent().SetHealthPoints(0);
}

void Building::DestroyAtOwnersRequest() {
  // For other buildings the request is dropped without an answer.
  if (soBuilding->canBeDestoyedByPlayer) DestroyBuilding();
}

void Building::OnDeathByLoseAllHealthPoints() {
  // The behaviour is stood down while the object still exists. Buildings without one skip this.
  if (const Ref<BuildingBehaviour> behaviour = GetComponent<BuildingBehaviour>()) behaviour->StandDown();
  Despawn();
}

void Building::OnStageChanged(uint8_t, uint8_t, bool asServer) {
  if (!asServer) onStageChanged.Raise();
}

void Building::OnFinishedChanged(bool, bool, bool asServer) {
  if (asServer) {
    // PlayerPopulation::OnBuildingRemoved later takes off this same quantity, and only for a
    // finished building, so the two must stay matched.
    Player().RefPlayerPopulation->AddPopulation(soBuilding->quantityMaxPopulationAdd);
  } else {
    onFinished.Raise();
  }
}

}  // namespace varnokast
