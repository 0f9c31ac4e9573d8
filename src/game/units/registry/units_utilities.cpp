/*
 * Answers questions about units near a place in two ways: by walking a set of ids through the unit
 * registry, or by asking physics for the colliders in a sphere and mapping them back to units or
 * buildings. An id can outlive its unit, so the random pick and the average first clean the
 * caller's own set. The sphere queries write their hits into a fixed buffer on the stack.
 */
#include "game/units/registry/units_utilities.h"

#include "game/buildings/entity/building.h"
#include "game/buildings/registry/building_colliders.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_collider_units.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {

namespace {

using QueryBuffer = std::array<Collider*, 50>;

Ref<Unit> RegisteredUnit(uint16_t id) { return (*DictionaryUnitsNetworkSyncronized::Instance)[id]; }

// Runs visit for each collider that maps to a unit, so a unit registered under several colliders
// would come up more than once. The callers insert ids into sets, where a repeat changes nothing.
template <class Visit>
void ForEachUnitIn(Vec3 center, float radius, LayerMask mask, Visit visit) {
  QueryBuffer buffer;
  for (const Collider* hit : OverlapSphere(center, radius, mask, buffer)) {
    if (const Unit* unit = DictionaryColliderUnits::Instance->GetComponent(hit)) visit(*unit);
  }
}

// A negative range falls back to the unit's attack range just as 0 does.
float RangeOr(float range, const Unit& unit) { return range > 0 ? range : unit.RefUnitStats().AttackRange(); }

}  // namespace

// With a range of 10 and distances of 30, 12, 8 and 3 in set order, 30 and then 12 are remembered,
// 8 is returned at once and 3 is not looked at.
Ref<Unit> UnitsUtilities::GetUnitNearerToPositionFromCollection(Vec3 position, float range, const Ids& ids) {
  Ref<Unit> nearest;
  float nearestDistance = kInfinity;
  for (const uint16_t id : ids) {
    const Ref<Unit> unit = RegisteredUnit(id);
    // A missing unit counts as infinitely far. Infinity is not less than the starting value
    // either, so the test below skips it and null is never dereferenced.
    const float distance = unit ? Distance(position, unit->Position()) : kInfinity;
    if (distance >= nearestDistance) continue;
    if (distance <= range) return unit;
    nearest = unit;
    nearestDistance = distance;
  }
  return nearest;
}

Ref<Unit> UnitsUtilities::GetUnitInRangeRadiusFromHashSet(Vec3 position, float radius, const Ids& ids) {
  for (const uint16_t id : ids) {
    if (Ref<Unit> unit = RegisteredUnit(id); unit && Distance(position, unit->Position()) < radius) return unit;
  }
  return {};
}

Ref<Unit> UnitsUtilities::GetRandomUnitFromList(Ids& ids) {
  // Cleaning first means that the pick cannot land on an id without a unit. The caller's set loses
  // those ids too.
  CleanAllUnitsBattleIdNoExistsInDictionaryNetworked(ids);
  return ids.empty() ? nullptr : RegisteredUnit(ExtensionRamdom::ChooseRamdomFromArray(ids.Values()));
}

Vec3 UnitsUtilities::GetAverageWorldPositionOfListUnitsBattleId(Ids& ids, Vec3 fallback) {
  CleanAllUnitsBattleIdNoExistsInDictionaryNetworked(ids);
  Vec3 sum;
  for (const uint16_t id : ids) sum += RegisteredUnit(id)->Position();
  // An empty set gives the fallback and so avoids a division by zero.
  return ids.empty() ? fallback : sum / static_cast<float>(ids.size());
}

void UnitsUtilities::CleanAllUnitsBattleIdNoExistsInDictionaryNetworked(Ids& ids) {
  // No finite distance exceeds infinity, so only ids without a unit are dropped and the position
  // passed does not matter.
  CleanAllUnitsBattleIdByDistanceFar(ids, {}, kInfinity);
}

void UnitsUtilities::CleanAllUnitsBattleIdByDistanceFar(Ids& ids, Vec3 position, float distance) {
  // Going from the back, an erase disturbs only places already checked. The index is tested before
  // it is lowered, so an empty set ends the loop at once.
  for (size_t index = ids.size(); index-- > 0;) {
    const uint16_t id = ids.Values()[index];
    if (const Ref<Unit> unit = RegisteredUnit(id); !unit || Distance(position, unit->Position()) > distance)
      ids.erase(id);
  }
}

void UnitsUtilities::GetListUnitBattleIdInVisionRange(Ids& ids, Vec3 position, float radius, LayerMask mask) {
  ids.clear();
  GetListUnitBattleIdCollisionWithSphere(ids, position, radius, mask);
}

void UnitsUtilities::GetListUnitBattleIdInAttackRange(Ids& ids, const Unit& unit, LayerMask mask, float range) {
  ids.clear();
  ForEachUnitIn(unit.Position(), RangeOr(range, unit), mask, [&](const Unit& found) {
    // The minimum range is measured on the ground plane between the two positions, so a difference
    // in height does not count towards it.
    if (DistanceXZ(found.Position(), unit.Position()) >= unit.RefUnitStats().MinAttackRange())
      ids.insert(found.UnitBattleId());
  });
}

void UnitsUtilities::GetListBuildingBattleIdInAttackRange(Ids& ids, const Unit& unit, LayerMask mask, float range) {
  ids.clear();
  QueryBuffer buffer;
  for (const Collider* hit : OverlapSphere(unit.Position(), RangeOr(range, unit), mask, buffer)) {
    if (const Building* building = DictionaryColliderBuilding::Instance->GetComponent(hit))
      ids.insert(building->BuildingBattleId());
  }
}

void UnitsUtilities::GetListUnitBattleIdCollisionWithSphere(Ids& ids, Vec3 position, float radius, LayerMask mask) {
  ForEachUnitIn(position, radius, mask, [&](const Unit& found) { ids.insert(found.UnitBattleId()); });
}

// Keeps the order and the repeats of the colliders, and leaves out those that belong to no unit.
std::vector<uint16_t> UnitsUtilities::ConvertListCollidersToListUnitsBattleId(std::span<Collider* const> colliders) {
  std::vector<uint16_t> ids;
  for (const Collider* collider : colliders) {
    if (const Unit* unit = DictionaryColliderUnits::Instance->GetComponent(collider))
      ids.push_back(unit->UnitBattleId());
  }
  return ids;
}

UnitsUtilities::Ids UnitsUtilities::FilterUnitBehaviourIdByOrvaneBehaviourType(
    const Ids& ids, std::span<const UnitBehaviourType> types) {
  Ids kept;
  for (const uint16_t id : ids) {
    const UnitBehaviourType kind = RegisteredUnit(id)->SoUnitBattle().unitBehaviourType;
    // For a type of 3, a kind of 7 passes because 7 & 3 is 3, while a kind of 1 fails because 1 &
    // 3 is 1.
    if (std::ranges::any_of(types, [&](UnitBehaviourType type) { return (kind & type) == type; })) kept.insert(id);
  }
  return kept;
}

bool UnitsUtilities::GetIfHaveQuantityUnitsAroundPosition(Vec3 position, float radius, int threshold, LayerMask mask) {
  QueryBuffer buffer;
  // This counts colliders, whatever they belong to. The buffer ends the count at 50, so a higher
  // threshold is not reached.
  return std::ssize(OverlapSphere(position, radius, mask, buffer)) >= threshold;
}

}  // namespace varnokast
