#pragma once

#include "platform/base/geometry.h"
#include "platform/base/ordered.h"
#include "platform/scene/layer.h"
#include "platform/scene/object.h"

namespace varnokast {

class Building;
class SOBuildingType;
class TemplateBaseToBuilding;

/// Finds buildings and construction sites by place. A query sees at most the first 10 colliders that it hits.
struct BuildingUtilities {
  // These two empty the collection first.
  static void GetListBuildingBattleIdInVisionRange(OrderedSet<uint16_t>& ids, Vec3 position, float range,
                                                   LayerMask mask);
  static void GetListBuildingInVisionRange(std::vector<Ref<Building>>& buildings, Vec3 position, float range,
                                           LayerMask mask);

  /// Also drops the ids of buildings that are gone.
  static void CleanAllBuildingsBattleIdByDistanceFar(OrderedSet<uint16_t>& ids, Vec3 position, float distance);

  static Ref<Building> GetBuildingAtPosition(Vec3 position, LayerMask mask, float radius);
  static Ref<TemplateBaseToBuilding> GetTemplateBaseToBuildingAtPosition(Vec3 position, LayerMask mask, float radius);
  static Ref<Building> GetBuildingAroundPositionOfType(Vec3 position, float radius, const SOBuildingType& type,
                                                       LayerMask mask);
  static std::vector<Ref<Building>> GetBuildingsThatCollisionWithBounds(const Bounds& bounds, LayerMask mask);

  /// The 1 m cells of the map that ring a square footprint: its side columns, then its bottom and top rows.
  static std::vector<Vec2i> GetSurroundingCells(Vec3 position, int size);
};

}  // namespace varnokast
