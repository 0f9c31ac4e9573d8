// What the walkability layer does with buildings and units.

#include "game/buildings/entity/building.h"
#include "game/buildings/registry/building_utilities.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/units/entity/unit.h"
#include "game/world/walkability/grid_map_walkeability.h"
#include "platform/navigation/navigation.h"

namespace varnokast {

// The queued work holds the id and looks the building up when it runs, so a building that is gone
// by then changes nothing.
void GridMapWalkeability::UpdateBuildingBattleIdWalkeability(uint16_t buildingBattleId, bool walkable) {
  QueueWork([buildingBattleId, walkable](GridGraph& graph) {
    const Ref<Building> building = (*DictionaryBuildingsNetworkSyncronized::Instance)[buildingBattleId];
    if (building) graph.SetWalkable(NodesOfFootprint(building->boundsBuilding), walkable);
  });
}

// Cells, size and tag are worked out here, before queueing, so the work keeps no hold on the
// building. The size is twice the x extent: 1.5 gives 3 cells.
void GridMapWalkeability::SetNodesTagInNodesAroundBuilding(const Building& building, std::string_view tagName) {
  if (!Navigation::Instance) return;
  const int size = RoundToInt(building.boundsBuilding.extents.x * 2);
  QueueWork([nodes = BuildingUtilities::GetSurroundingCells(building.WorldPosition(), size),
             tag = Navigation::Instance->TagNamed(tagName)](GridGraph& graph) {
    for (const Vec2i& node : nodes) graph.SetTag(node.x, node.y, tag);
  });
}

// The units come by value because the sequence outlives the call. Every path is requested before
// the first wait, so no request is held up by an earlier one. The callback gets null when there
// are no units.
Sequence GridMapWalkeability::GetUnitMoreNearToPosition(std::vector<Ref<Unit>> units, Vec3 position,
                                                        Listener<Ref<Unit>> callback) {
  std::vector<PathRequest> paths;
  for (const Ref<Unit>& unit : units)
    paths.push_back(Navigation::Instance->RequestPath(unit->WorldPosition(), position));

  Ref<Unit> nearest;
  float shortest = kInfinity;
  for (size_t index = 0; index < paths.size(); ++index) {
    const Path& path = *paths[index];
    co_await Until([&path] { return path.IsDone(); });
    // On a tie the earlier unit stays: lengths 7, 5, 5 give the second.
    if (path.Length() >= shortest) continue;
    shortest = path.Length();
    nearest = units[index];
  }
  callback(nearest);
}

}  // namespace varnokast
