// A building's rally point, and the units that it delivers.

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/buildings/entity/building.h"
#include "game/core/extensions.h"
#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/behaviours/unit_behaviours.h"
#include "game/units/catalogue/dictionary_so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/world/walkability/grid_map_walkeability.h"

namespace varnokast {

void Building::SetPositionToAction(Vec3 position) {
  positionToSpawn = position;
  onRallyPointChanged.Raise(false);
}

// Runs on the owner's peer as well as on the server, because its call is marked to run locally. A
// position that is not finite is dropped before the clamp. The rest is pulled onto the path grid
// and loses its height.
void Building::OrderRallyPoint(Vec3 position) {
  if (!IsFinite(position)) return;
  positionToSpawn = FromXZ(GridMapWalkeability::RefGridGraph().Clamp(XZ(position)));
  onRallyPointChanged.Raise(true);
}

Vec3 Building::ComputePositionToSpawnUnit() const {
  if (!buildingIsObstacle) return Position();
  constexpr float kFarOutside = 50;
  // The closest point of a box to a point inside it is that point itself, so a rally point within
  // the footprint is replaced by a random one 50 out. With the centre at x 10, z 10 and extents of
  // 2, a rally point at x 20, z 10 gives x 12, z 10.
  const Vec3 towards = boundsBuilding.Contains(positionToSpawn)
                           ? ExtensionRamdom::RandomPointXZInCircunferenceAroundPosition(Position(), kFarOutside)
                           : positionToSpawn;
  return FromXZ(XZ(boundsBuilding.ClosestPoint(towards)));
}

void Building::CreateUnitFromSoUnitCreateCostId(uint8_t costId) {
  const Vec3 position = ComputePositionToSpawnUnit();
  // With the rally point inside the footprint the unit stays where it appears. The place is
  // computed once and reused, since a second call could pick another random side.
  DeliverUnit(costId, position, boundsBuilding.Contains(positionToSpawn) ? position : positionToSpawn, std::nullopt);
}

void Building::CreateUnitFromSoUnitCreateCostId(uint8_t costId, Vec3 position, UnitBehaviours initialBehaviour) {
  DeliverUnit(costId, position, position, initialBehaviour);
}

// The destination and the behaviour are set before the spawn, and the event comes last, so its
// listeners receive a unit that is already spawned. A cost that is not the owner's creates
// nothing.
void Building::DeliverUnit(uint8_t costId, Vec3 position, Vec3 destination,
                           std::optional<UnitBehaviours> initialBehaviour) {
  if (!DictionarySOEmpiresBattle::Instance->VerifyPlayerIdLoginIsOwnerOfSoUnitCreationCost(PlayerIdLogin(), costId)) {
    LogError("Hacker VerifyPlayerIdLoginIsOwnerOfSoUnitCreationCost PlayerIdLogin {}", PlayerIdLogin());
    return;
  }
  Unit& unit = Unit::Create(*(*DictionarySOUnitCreateCost::Instance)[costId], position, Player());
  unit.SetPositionToMoveWhenIsSpawned(XZ(destination));
  if (initialBehaviour) unit.RefUnitBehaviour().SetActualUnitBehaviour(*initialBehaviour);
  unit.Spawn(Owner());
  OnUnitCreatedServerSide.Raise(unit);
}

}  // namespace varnokast
