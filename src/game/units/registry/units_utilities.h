#pragma once

#include <span>

#include "platform/base/math.h"
#include "platform/base/ordered.h"
#include "platform/scene/layer.h"
#include "platform/scene/object.h"

namespace varnokast {

class Collider;
class Unit;
enum class UnitBehaviourType : uint8_t;

/// Finds units by place. Ids of units that are gone are skipped, and a query sees at most 50 colliders.
struct UnitsUtilities {
  using Ids = OrderedSet<uint16_t>;

  /// The first that is nearer than all before it and within the range; failing that, the nearest.
  static Ref<Unit> GetUnitNearerToPositionFromCollection(Vec3 position, float range, const Ids& ids);
  /// The first that is inside the radius.
  static Ref<Unit> GetUnitInRangeRadiusFromHashSet(Vec3 position, float radius, const Ids& ids);
  static Ref<Unit> GetRandomUnitFromList(Ids& ids);
  static Vec3 GetAverageWorldPositionOfListUnitsBattleId(Ids& ids, Vec3 fallback);

  static void CleanAllUnitsBattleIdNoExistsInDictionaryNetworked(Ids& ids);
  /// Also drops the ids of units that are gone.
  static void CleanAllUnitsBattleIdByDistanceFar(Ids& ids, Vec3 position, float distance);

  // These three empty the set first. A range of 0 stands for the unit's attack range.
  static void GetListUnitBattleIdInVisionRange(Ids& ids, Vec3 position, float radius, LayerMask mask);
  /// Leaves out what is inside the unit's minimum range.
  static void GetListUnitBattleIdInAttackRange(Ids& ids, const Unit& unit, LayerMask mask, float range = 0);
  static void GetListBuildingBattleIdInAttackRange(Ids& ids, const Unit& unit, LayerMask mask, float range = 0);

  /// Adds to the set.
  static void GetListUnitBattleIdCollisionWithSphere(Ids& ids, Vec3 position, float radius, LayerMask mask);
  static std::vector<uint16_t> ConvertListCollidersToListUnitsBattleId(std::span<Collider* const> colliders);
  /// Keeps the units whose kind has all the bits of one of the types.
  static Ids FilterUnitBehaviourIdByOrvaneBehaviourType(const Ids& ids, std::span<const UnitBehaviourType> types);
  static bool GetIfHaveQuantityUnitsAroundPosition(Vec3 position, float radius, int threshold, LayerMask mask);
};

}  // namespace varnokast
