/*
 * Runs a unit on both sides of the network. The server moves it with the path follower, packs its
 * position into a synced number at each frame and keeps its health and level; a client unpacks
 * that number and places the unit there. Starting enters the unit in the collider and id
 * registries and subscribes it to its owner's research, and stopping undoes this. Death comes back
 * from the health component as an event that despawns it. The current generation's figures are
 * found by level and cached, because they are read so often.
 */
#include "game/units/entity/unit.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/core/compress_float.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/registry/dictionary_collider_units.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/registry/layer_mask_setup_for_collisions.h"
#include "platform/base/prefetch.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/path_follower.h"

namespace varnokast {

Unit& Unit::Create(const SOUnitCreateCost& cost, Vec3 position, const PlayerObjects& owner) {
  return Create(cost.prefabUnit, cost.soUnitType->id, position, owner);
}

Unit& Unit::Create(const Ref<Unit>& prefab, uint8_t soUnitTypeId, Vec3 position, const PlayerObjects& owner) {
  Unit& unit = Instantiate(prefab, {.position = position, .rotation = Quat()});
  unit.positionXZ.Set(CompressFloat::CompressPositionXZ(position.x, position.z));
  unit.RefReconnectNetworkObject().SetOwnerIdentity(owner);
  unit.typeId.Set(soUnitTypeId);
  // OnServerStart sends the unit to this point, so its own position keeps it in place unless
  // SetPositionToMoveWhenIsSpawned names another before the spawn.
  unit.positionToMoveWhenIsSpawned = XZ(position);
  return unit;
}

UnitBehaviour& Unit::RefUnitBehaviour() const { return *refUnitBehaviour; }
HealthPointsComponent& Unit::RefHealthPointsComponent() const { return *refHealthPointsComponent; }
PathFollower& Unit::RefFollowerEntity() const { return *refFollowerEntity; }
SphereCollider& Unit::UnitCollider() const { return *unitCollider; }
DictionaryTechnologiesPlayer& Unit::RefDictionaryTechnologiesPlayer() const {
  return *Player().RefDictionaryTechnologiesPlayer;
}

void Unit::PrefetchShown(int step) const {
  if (step == 0) {
    __builtin_prefetch(this);
    __builtin_prefetch(&transformUnit3DVisual);
    __builtin_prefetch(&refUnitBehaviour);
    __builtin_prefetch(&arraySoUnitBattlePerGeneration);
    // What finds its generation: the level's value, and the generation last looked up.
    const auto* level = reinterpret_cast<const char*>(&this->level);
    // Measures from the start of the level to the end of the cached generation, so the level must
    // stay declared before it, with little between them.
    PrefetchLines(level, static_cast<size_t>(reinterpret_cast<const char*>(&knownGeneration + 1) - level));
  } else if (step == 1) {
    if (const SceneObject* object = RawObject()) object->PrefetchPosition();
    __builtin_prefetch(transformUnit3DVisual.Identity());
    __builtin_prefetch(refUnitBehaviour.Identity());
    __builtin_prefetch(knownGeneration.asset.Identity());
  } else {
    if (const SceneObject* model = transformUnit3DVisual.Get()) {
      model->Prefetch();
      model->PrefetchMove();
    }
    if (const UnitBehaviour* behaviour = refUnitBehaviour.Get()) behaviour->PrefetchLook();
    // Takes the cached generation as it is, without checking that it is current. An outdated one
    // only wastes a prefetch, while a lookup would read the memory that this is meant to spare.
    if (const SOUnitBattle* known = knownGeneration.asset.Get()) __builtin_prefetch(&known->unitShadowRadius);
  }
}

void Unit::PrefetchHealth(int step) const {
  if (step == 0) {
    // Beside the sides that it lives on.
    __builtin_prefetch(&lifeTimeUnit);
    __builtin_prefetch(&refHealthPointsComponent);
  } else if (step == 1) {
    __builtin_prefetch(refHealthPointsComponent.Identity());
  } else if (const HealthPointsComponent* health = refHealthPointsComponent.Get()) {
    health->PrefetchLevel();
  }
}

// Reached when the cache is empty or was filled for another level or list. The level must have an
// entry, as at() throws past the end of the list.
SOUnitBattle& Unit::LookUpGeneration() const {
  const Ref<SOUnitBattle>& generation = arraySoUnitBattlePerGeneration.at(LevelUnit());
  SOUnitBattle& asset = *generation;
  knownGeneration = {generation, arraySoUnitBattlePerGeneration.data(), LevelUnit()};
  return asset;
}

// Without this, the first direction of movement would be measured from the zero point.
void Unit::OnCreate() { previousPosition = positionDestination = Position(); }

void Unit::OnNetworkStart() {
  GetObject().SetLayer(LayerMaskSetupForCollisions::UnitLayerOf(PlayerIdCount()));
  unitCollider->SetEnabled(true);
  DictionaryColliderUnits::Instance->AddCollider(*unitCollider, this);
  if (IsServer()) {
    // The server draws the id from the registry and syncs it; a client enters the unit under the
    // id it received.
    battleId.Set(DictionaryUnitsNetworkSyncronized::Instance->AddUnitInServer(*this));
  } else {
    DictionaryUnitsNetworkSyncronized::Instance->AddUnitIdInClient(UnitBattleId(), *this);
  }
  if (IsServer() || !PlayerDataFromLobby::Instance->BattleModeSelectedIsSpectator()) {
    stats.SetDictionaryTechnologies(RefDictionaryTechnologiesPlayer());
  }
  if (IsServer()) {
    // Only the server raises the level, as clients get it synced. A technology already researched
    // counts at once.
    levelUps.Add(RefDictionaryTechnologiesPlayer(), soTechnologyUpgradeIndexGenerationUnit,
                 [this](float) { LevelUp(); });
  }
}

void Unit::OnServerStart() {
  constexpr float kPointRadius = 0.05f;
  constexpr float kShareOfRadiusThatBlocks = 0.55f;
  if (GameIsOnline::Instance->isOnline) {
    Destroy(transformUnit3DVisual);
    // Online, the server's collider is almost a point, so an area query finds the unit roughly by
    // its centre. OnClientStart gives the collider its full radius.
    unitCollider->SetRadius(kPointRadius);
  }
  // Blocks with little more than half its radius, so units can stand closer than their full radii
  // allow: a radius of 0.4 blocks as 0.22.
  refFollowerEntity->radius = SoUnitBattle().unitRadius * kShareOfRadiusThatBlocks;
  refFollowerEntity->team = PlayerTeamId();
  refFollowerEntity->SetEnabled(true);
  if (Navigation::Instance) Navigation::Instance->onGraphsUpdated.Add({this, &Unit::OnGraphsUpdated});
  // Forced, because the destination already equals the position and the order would otherwise be
  // dropped as the same place, leaving the follower without a speed.
  SetPositionToMove(Position(), true);
  SetupHealth();
  refUnitBehaviour->SetBehaviourMoveToPositionAttackingFromSpawn(FromXZ(positionToMoveWhenIsSpawned));
}

void Unit::OnClientStart() { unitCollider->SetRadius(SoUnitBattle().unitRadius); }

void Unit::OnServerStop() {
  if (Navigation::Instance) Navigation::Instance->onGraphsUpdated.RemoveAllOf(this);
  levelUps.Clear();
  refUnitBehaviour->StopAllSequences();
  refUnitBehaviour->SetEnabled(false);
  refFollowerEntity->SetEnabled(false);
}

void Unit::OnNetworkStop() {
  stats.Destroy();
  unitCollider->SetEnabled(false);
  if (DictionaryColliderUnits::Instance) DictionaryColliderUnits::Instance->RemoveCollider(*unitCollider);
  // The registry can be gone before the unit when a battle is torn down.
  if (!DictionaryUnitsNetworkSyncronized::SingletonExist()) return;
  if (IsServer()) {
    DictionaryUnitsNetworkSyncronized::Instance->RemoveUnitIdInServer(UnitBattleId());
  } else {
    DictionaryUnitsNetworkSyncronized::Instance->RemoveUnitIdInClient(UnitBattleId());
  }
}

void Unit::OnUpdate() {
  lifeTimeUnit += Time::Delta();
  // Tested first, so that a host sends its position and never overwrites it with the rounded one.
  if (IsServer()) {
    SendPosition();
  } else if (IsClient()) {
    const Vec3 position = FromXZ(CompressFloat::DecompressPositionXZ(positionXZ.Get()));
    if (position != Position()) GetObject().SetPosition(position);
  }
}

void Unit::SendPosition() {
  const Vec3 position = Position();
  const int32_t packed = CompressFloat::CompressPositionXZ(position.x, position.z);
  // The previous position is left alone here, so steps too small to change the packed number add
  // up, and the next direction covers them all.
  if (packed == positionXZ.Get()) {
    directionMovement = {};
    return;
  }
  positionXZ.Set(packed);
  directionMovement = Normalized(position - std::exchange(previousPosition, position));
}

void Unit::SetPositionToMove(Vec3 position, bool force) {
  constexpr float kSamePlace = 0.01f;
  if (!IsServer() || (!force && Distance(position, positionDestination) <= kSamePlace)) return;
  // The speed is read with each accepted order, so a change in it reaches the follower with the
  // next one.
  refFollowerEntity->maxSpeed = stats.Speed();
  refFollowerEntity->SetDestination(positionDestination = position);
}

void Unit::SetPathToMove(const Path& path) {
  if (!IsServer()) return;
  refFollowerEntity->maxSpeed = stats.Speed();
  // Kept so that a change of the navigation graph, which drops the given path, still sends the
  // unit to the same end.
  positionDestination = path.EndPoint();
  refFollowerEntity->SetPath(path);
}

// Moving the destination here as well keeps a later graph update from resuming the old walk.
void Unit::StopMovement() { refFollowerEntity->SetDestination(positionDestination = Position()); }

void Unit::UnitCanBePushByAnotherUnits(bool value) { refFollowerEntity->canMove = value; }

void Unit::SetupHealth() {
  HealthPointsComponent& health = *refHealthPointsComponent;
  health.OnDeath.Add({this, &Unit::Die});
  health.SetHealthPointsMax(SoUnitBattle().healthPoints);
  health.SetHealthPoints(SoUnitBattle().healthPoints);
  // Must follow the base values, because technologies already researched add to them at once and
  // would be overwritten. All generations are subscribed here, so a level-up needs no new
  // subscriptions.
  for (const Ref<SOUnitBattle>& generation : arraySoUnitBattlePerGeneration) {
    health.SetupTechnologies(generation->arraySoTechnologiesToImproveHealthPoints);
  }
}

bool Unit::RemoveHealthPoints(int16_t damage) { return refHealthPointsComponent->TakeDamage(damage); }

// Goes round TakeDamage, so no caller hears of a kill; the death still arrives through OnDeath.
void Unit::ForceRemoveHealthPoints(int16_t damage) {
  refHealthPointsComponent->SetHealthPoints(Wrap<int16_t>(refHealthPointsComponent->HealthPoints() - damage));
}

void Unit::AddHealthPoints(int16_t amount) {
  HealthPointsComponent& health = *refHealthPointsComponent;
  // The sum is made as an int and capped before it is narrowed, so it cannot wrap: 95 of 100 plus
  // 10 gives 100.
  health.SetHealthPoints(Wrap<int16_t>(std::min<int>(health.HealthPoints() + amount, health.HealthPointsMax())));
}

void Unit::Die() {
  // Needed for deaths that did not come through TakeDamage, which sets this itself.
  refHealthPointsComponent->ImmuneToDamage = true;
  Despawn();
}

void Unit::LevelUp() {
  // Read before the level changes, since SoUnitBattle follows the level. From a generation of 100
  // to one of 140, a unit with 60 health gets 40 more and has 100. At the last level the
  // difference is 0.
  const int16_t before = SoUnitBattle().healthPoints;
  if (LevelUnit() + 1u < arraySoUnitBattlePerGeneration.size()) level.Set(LevelUnit() + 1);
  HealthPointsComponent& health = *refHealthPointsComponent;
  health.SetHealthPointsMax(stats.HealthPoints());
  health.SetHealthPoints(Wrap<int16_t>(health.HealthPoints() + std::abs(SoUnitBattle().healthPoints - before)));
}

void Unit::OnLevelChanged(uint8_t, uint8_t next, bool asServer) {
  // A host gets this call for both of its sides, and the test lets the event out once.
  if (!asServer) OnLevelUnitUpdated.Raise(next);
}

void Unit::Select() {
  // Keeps the action mark as it was. The flags are set before the event, so listeners find the
  // unit already selected.
  SetSelection(true, selectedToAction);
  OnUnitSelected.Raise();
}

void Unit::SetSelection(bool isSelected, bool toAction) {
  selected = isSelected;
  selectedToAction = toAction;
  onSelectionChanged.Raise();
}

}  // namespace varnokast
