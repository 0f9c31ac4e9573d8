/*
 * Answers spatial questions about buildings and their templates. Most queries collect colliders
 * with a physics overlap, map them to their owners through the collider registries, and either
 * gather the owners or keep the first. Two work without physics: one drops far buildings from a
 * set of ids, the other computes the grid cells around a square.
 */
#include "game/buildings/registry/building_utilities.h"

#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/building_colliders.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"

namespace varnokast {
namespace {

using HitBuffer = std::array<Collider*, 10>;

/// Visits the owners of the colliders in a sphere, in the order of the hits.
template <class Registry, class Visit>
void ForEachInSphere(Vec3 position, float radius, LayerMask mask, Visit visit) {
  // Room for ten colliders a query; those without a registered owner take a place too.
  HitBuffer buffer;
  for (const Collider* collider : OverlapSphere(position, radius, mask, buffer)) {
    if (auto* owner = Registry::Instance->GetComponent(collider)) visit(*owner);
  }
}

}  // namespace

void BuildingUtilities::GetListBuildingBattleIdInVisionRange(OrderedSet<uint16_t>& ids, Vec3 position, float range,
                                                             LayerMask mask) {
  ids.clear();
  // Being a set, it holds a building once even if several of its colliders are hit.
  ForEachInSphere<DictionaryColliderBuilding>(position, range, mask,
                                              [&](Building& hit) { ids.insert(hit.BuildingBattleId()); });
}

void BuildingUtilities::GetListBuildingInVisionRange(std::vector<Ref<Building>>& buildings, Vec3 position, float range,
                                                     LayerMask mask) {
  buildings.clear();
  // A building appears once for each of its colliders that is hit.
  ForEachInSphere<DictionaryColliderBuilding>(position, range, mask, [&](Building& hit) { buildings.push_back(hit); });
}

void BuildingUtilities::CleanAllBuildingsBattleIdByDistanceFar(OrderedSet<uint16_t>& ids, Vec3 position,
                                                               float distance) {
  // Runs backwards because erasing moves the later ids down: once index 1 of 3 is erased, the
  // former index 2 takes its place and has already been checked. An empty set skips the loop.
  for (size_t index = ids.size(); index-- > 0;) {
    const uint16_t id = ids.Values()[index];
    const Ref<Building> building = (*DictionaryBuildingsNetworkSyncronized::Instance)[id];
    // Ids whose building no longer exists go too; a building at exactly the distance stays.
    if (!building || Distance(building->WorldPosition(), position) > distance) ids.erase(id);
  }
}

Ref<Building> BuildingUtilities::GetBuildingAtPosition(Vec3 position, LayerMask mask, float radius) {
  Ref<Building> first;
  ForEachInSphere<DictionaryColliderBuilding>(position, radius, mask, [&](Building& hit) {
    // Keeps the first hit, which need not be the nearest. Without a hit the result is empty.
    if (!first) first = hit;
  });
  return first;
}

Ref<TemplateBaseToBuilding> BuildingUtilities::GetTemplateBaseToBuildingAtPosition(Vec3 position, LayerMask mask,
                                                                                   float radius) {
  Ref<TemplateBaseToBuilding> first;
  ForEachInSphere<DictionaryColliderTemplateBaseToBuilding>(position, radius, mask, [&](TemplateBaseToBuilding& hit) {
    if (!first) first = hit;
  });
  return first;
}

Ref<Building> BuildingUtilities::GetBuildingAroundPositionOfType(Vec3 position, float radius,
                                                                 const SOBuildingType& type, LayerMask mask) {
  Ref<Building> first;
  ForEachInSphere<DictionaryColliderBuilding>(position, radius, mask, [&](Building& hit) {
    if (!first && hit.SoBuildingTypeId() == type.id) first = hit;
  });
  return first;
}

std::vector<Ref<Building>> BuildingUtilities::GetBuildingsThatCollisionWithBounds(const Bounds& bounds,
                                                                                  LayerMask mask) {
  std::vector<Ref<Building>> buildings;
  HitBuffer buffer;
  for (const Collider* collider : OverlapBox(bounds, mask, buffer)) {
    if (Building* building = DictionaryColliderBuilding::Instance->GetComponent(collider))
      buildings.push_back(building);
  }
  return buildings;
}

// Returns the ring one cell wide around a square footprint, leaving out cells beyond the grid of 0
// to 159. At x 10.5, z 20.2 and size 4, the footprint is x 8 to 11 and z 18 to 21, and the ring
// has 20 cells. The y of a Vec2i holds z here.
std::vector<Vec2i> BuildingUtilities::GetSurroundingCells(Vec3 position, int size) {
  constexpr int kLastCell = 159;
  const Vec2i center{FloorToInt(position.x), FloorToInt(position.z)};
  const Vec2i low = glm::max(center - size / 2, 0);
  const Vec2i high = glm::min(center + size / 2 - 1, kLastCell);

  std::vector<Vec2i> cells;
  const auto add = [&](int x, int z) {
    if (x >= 0 && z >= 0 && x <= kLastCell && z <= kLastCell) cells.emplace_back(x, z);
  };
  // The side columns include the corners and the rows below leave them out, so no cell is added
  // twice.
  for (int z = low.y - 1; z <= high.y + 1; ++z) {
    add(low.x - 1, z);
    add(high.x + 1, z);
  }
  for (int x = low.x; x <= high.x; ++x) {
    add(x, low.y - 1);
    add(x, high.y + 1);
  }
  return cells;
}

}  // namespace varnokast
