// Building the grid and changing it. The queries are in gridmap_resources_queries.cpp.

#include "game/world/resources/gridmap_resources.h"

#include <map>

#include "game/world/map/so_nature_map_data.h"
#include "game/world/resources/spatial_hash_resources_values.h"
#include "game/world/walkability/grid_map_walkeability.h"
#include "platform/navigation/navigation.h"
#include "platform/net/network_object.h"
#include "platform/physics/physics.h"

namespace varnokast {

// One non-empty list is enough for the record to count. A map with decorations but no resources
// therefore gets an empty resource grid, and noise isn't mixed in.
void GridmapResources::GenerateResources() {
  if (soNatureMapData &&
      !(soNatureMapData->listNatureDataDecorations.empty() && soNatureMapData->listNatureDataResources.empty())) {
    WriteCells(soNatureMapData->listNatureDataResources, refGridResourcesValues);
  } else {
    GenerateFromNoise();
  }
  // Set last: `CouAskForCells` waits for it and `SendCells` refuses before it, so neither works
  // with a half-built grid.
  resourcesGenerated = true;
}

void GridmapResources::GenerateFromNoise() {
  using enum NatureResourceType;
  refGridResourcesValues.ForEachCell([&](int x, int z, NatureResourceType) {
    // Shifts the sample by the grid's size: on a 100 by 100 grid, cell (0, 0) reads the noise at
    // (-100, -100) and cell (99, 99) at (-1, -1).
    const Vec2 point = Vec2i(x, z) - refGridResourcesValues.GridSize();
    const auto reaches = [&](const PerlinNoiseLayer& layer, float threshold) {
      return layer.GetValueAtWorldPosition(point.x, point.y) >= threshold;
    };
    NatureResourceType value = None;
    // The order sets the priority: where several layers reach their thresholds, gold wins over
    // food, and food over trees.
    if (reaches(perlinNoiseLayerGold, thresholdGold)) {
      value = Gold;
    } else if (reaches(perlinNoiseLayerFood, thresholdFood)) {
      value = Food;
    } else if (reaches(perlinNoiseLayerTrees, thresholdTree)) {
      value = GetRandomVariationNatureResourceType(WoodTaiga1);
    }
    refGridResourcesValues.SetValueUsingGridPosition(x, z, value);
  });
}

// Needs `soNatureMapData` to be set; the painter's save returns early when it has no record. Empty
// cells are left out, so the list holds only what is there.
void GridmapResources::SaveNatureMapDataResources() const {
  refGridResourcesValues.ForEachCell([&](int x, int z, NatureResourceType value) {
    if (value == NatureResourceType::None) return;
    soNatureMapData->AddNatureDataResources(refGridResourcesValues.GetIndexCellUsingGridPosition(x, z), value);
  });
}

void GridmapResources::SetWalkeableNodeUsingGridPosition(int x, int z, bool walkable) const {
  // The nodes are worked out now and captured by value, because the queued work may run after this
  // call has returned.
  GridMapWalkeability::QueueWork([nodes = GridMapWalkeability::NodesOfCell(x, z), walkable](GridGraph& graph) {
    graph.SetWalkable(nodes, walkable);
  });
}

void GridmapResources::InstanceWorldResourceAtWorldPosition(Vec3 position) {
  InstanceWorldResourceAt(CellAt(position));
}

void GridmapResources::InstanceResourcesInBounds(const Bounds& bounds, NatureResourceType type) {
  for (const Vec2i& cell : refGridResourcesValues.GetCellsGridPositionsInBounds(bounds)) {
    if (type == NatureResourceType::None || CheckIfTwoNatureResourceTypeAreTheSame(type, ValueAt(cell))) {
      InstanceWorldResourceAt(cell);
    }
  }
}

void GridmapResources::InstanceWorldResourceAt(Vec2i cell) {
  if (ValueAt(cell) == NatureResourceType::None) return;
  // The index travels as a `uint16_t`, so the grid can't have more than 65,536 cells, such as 256
  // by 256.
  RpcCreateResource(ValueAt(cell), refGridResourcesValues.GetIndexCellUsingGridPosition(cell.x, cell.y));
}

Ref<WorldResource> GridmapResources::InstanceWorldResourceTypeNearToWorldPosition(Vec3 position, float radius,
                                                                                  NatureResourceType type) {
  // Moves the local copy of the position to the centre of its cell, so the search and the
  // adjacency test start from there.
  refGridResourcesValues.ConvertWorldPositionToWorldPositionCentered(position);
  const Vec3 nearest = GetNatureResourceTypeNearToPosition(position, radius, type);
  const Vec2i cell = CellAt(nearest);
  // A zero vector is the search's sign that nothing was found.
  if (IsZero(nearest) || !GetIfGridPositionHaveAdjacentPositionEmpty(position, cell.x, cell.y)) return {};
  InstanceWorldResourceAt(cell);
  // Relies on the call above also running locally: the server has spawned the object itself before
  // looking for it.
  return GetWorldResourceInstancedAtPosition(nearest);
}

// Takes two steps because a cell whose world resource has been spawned is already `None` in the
// grid. The call clears the dormant cells for everyone, and the despawn removes the spawned
// objects, which the grid no longer knows.
void GridmapResources::CleanResourcesInBounds(const Bounds& bounds) {
  RpcCleanResourcesInPositions(refGridResourcesValues.GetCellsGridPositionsInBounds(bounds));
  for (const Collider* collider : OverlapBox(bounds, layerMaskResources)) {
    if (const Ref<NetworkObject> resource = collider->GetComponent<NetworkObject>()) resource->Despawn();
  }
}

Sequence GridmapResources::CouCreateResourcesAroundTownCenter(Vec3 position, uint16_t buildingBattleId) {
  struct ResourceField {
    NatureResourceType type;
    float distance;
    float size;
  };
  constexpr ResourceField kFields[] = {{NatureResourceType::Gold, 10, 1.9f},
                                       {NatureResourceType::Food, 10, 2.5f},
                                       {NatureResourceType::WoodTaiga1, 12, 2.5f}};

  // Waits for `CreateResourcesAroundTownCenters`, which is also called when the server starts.
  co_await Until([this] { return canCreateResourcesAroundTownCenters; });
  const Vec2i cell = CellAt(position);
  const Vec3 corner = refGridResourcesValues.GetPositionInWorldUsingGridPosition(cell.x, cell.y);

  std::vector<Vec2i> cleared;
  refGridResourcesValues.GetCircleZonePositions(cleared, corner.x, corner.z, cleanRadiusAround);
  // Cells that are empty already are dropped, so the message carries only real changes.
  std::erase_if(cleared, [this](Vec2i other) { return ValueAt(other) == NatureResourceType::None; });
  RpcSetValueToArrayPositions(NatureResourceType::None, cleared);

  std::vector<Vec3> directions{kForward, -kForward, kRight, -kRight};
  for (const auto& [type, distance, size] : kFields) {
    // Each direction is erased once used, so the three fields lie on different sides and the
    // fourth side gets none.
    const auto direction = directions.begin() + Rng().Range(0, static_cast<int>(directions.size()));
    // Computed before the erase, which invalidates the iterator. The size is a full width: gold at
    // distance 10 with size 1.9 spans 9.05 to 10.95 from the cell's corner, and wood at 12 with
    // 2.5 spans 10.75 to 13.25.
    const Bounds field = Bounds::FromSize(corner + *direction * distance, Vec3(size));
    directions.erase(direction);
    RpcSetValueToArrayPositions(type, refGridResourcesValues.GetCellsGridPositionsInBounds(field));
  }
  // Not kept for those who come later: they are spectators, who neither build nor send villagers, the only work of a
  // phone's graph.
  GridMapWalkeability::Instance->RpcUpdateBuildingBattleIdWalkeability(buildingBattleId, false);
}

void GridmapResources::CreateResource(NatureResourceType type, uint16_t index) {
  const Vec2i cell = refGridResourcesValues.GetCellPositionGridFromIndex(index);
  if (!refGridResourcesValues.Contains(cell.x, cell.y)) return;
  // Written straight into the grid and not through `SetCell`, which would make the cell walkable
  // and take it off the gathering list although a world resource is about to stand there.
  refGridResourcesValues.SetValueUsingGridPosition(cell.x, cell.y, NatureResourceType::None);

  if (IsServer()) {
    // Chosen by the type that came with the call, since the cell itself now reads `None`. Whatever
    // is neither food nor gold becomes wood.
    const Ref<NetworkObject>& prefab = GetIfNatureResourceTypeIsFood(type)   ? prefabResourceFood
                                       : GetIfNatureResourceTypeIsGold(type) ? prefabResourceGold
                                                                             : prefabResourceWood;
    Instantiate(prefab, {.position = CenterOf(cell), .rotation = Quat()}).Spawn();
  }
  if (IsClient()) OnResourcesCreateOnWorld.Raise();
}

void GridmapResources::SetValueToArrayPositions(NatureResourceType type, const std::vector<Vec2i>& cells) {
  using enum NatureResourceType;
  // Lets `None` through to clear cells, but turns away decorations, which don't belong in this
  // grid.
  if (type != None && !IsResource(type)) return;
  // True for the three values the fields are laid with. Clearing with `None` lists nothing.
  const bool registered = type == WoodTaiga1 || type == Food || type == Gold;
  for (const Vec2i& cell : cells) {
    if (!refGridResourcesValues.Contains(cell.x, cell.y)) continue;
    if (registered) {
      SpatialHashResourcesValues::Instance->AddResourceInGatheringWithValue(cell.x, cell.y, SectorFlagOf(type));
    }
    // The type stands for its kind: each peer picks its own variation here, so the trees may look
    // different from one peer to another.
    SetCell(cell, GetRandomVariationNatureResourceType(type));
  }
  OnResourcesCreateOnWorld.Raise();
}

void GridmapResources::CleanResourcesInPositions(const std::vector<Vec2i>& cells) {
  for (const Vec2i& cell : cells) {
    // Skipping empty cells spares them needless walkability and sector updates.
    if (refGridResourcesValues.Contains(cell.x, cell.y) && ValueAt(cell) != NatureResourceType::None) {
      SetCell(cell, NatureResourceType::None);
    }
  }
  OnResourcesCreateOnWorld.Raise();
}

void GridmapResources::OnClientStart() {
  // A host already holds the server's grid and has nothing to ask for.
  if (!IsServer()) StartSequence(CouAskForCells());
}

Sequence GridmapResources::CouAskForCells() {
  // The answer is compared with the client's own grid, and generating afterwards would write over
  // what was received.
  co_await Until([this] { return resourcesGenerated; });
  RpcAskForCells();
}

void GridmapResources::SendCells(Connection caller) {
  // `insert` reports false for a caller already in the set, so a repeated request is dropped. The
  // flag is tested first, so a request that comes before the grid is ready isn't counted as
  // answered.
  if (!resourcesGenerated || !answered.insert(caller).second) return;
  std::vector<NatureResourceType> values;
  values.reserve(static_cast<size_t>(refGridResourcesValues.GridSize().x * refGridResourcesValues.GridSize().y));
  // Only the values are sent, without coordinates. `ReceiveCells` walks its grid with the same
  // `ForEachCell`, and that shared order is what matches them up again.
  refGridResourcesValues.ForEachCell([&](int, int, NatureResourceType value) { values.push_back(value); });
  RpcReceiveCells(caller, values);
}

void GridmapResources::ReceiveCells(const std::vector<NatureResourceType>& values) {
  using enum NatureResourceType;
  const Vec2i size = refGridResourcesValues.GridSize();
  // Guards the running index below: a list of another length can't be matched to this grid.
  if (values.size() != static_cast<size_t>(size.x * size.y)) return;
  // Set as the calls above would have set them, by kind: each peer draws its own look for a tree.
  std::map<NatureResourceType, std::vector<Vec2i>> changed;
  size_t index = 0;
  refGridResourcesValues.ForEachCell([&](int x, int z, NatureResourceType mine) {
    const NatureResourceType theirs = values[index++];
    const NatureResourceType kind = GetIfNatureResourceTypeIsWood(theirs) ? WoodTaiga1 : theirs;
    // Two trees count as equal whatever their variation: WoodTaiga3 there and WoodTaiga1 here
    // changes nothing. Gold here and `None` there goes under `None`, to be cleared, and Food there
    // on an empty cell goes under `Food`.
    if (theirs == mine || (kind == WoodTaiga1 && GetIfNatureResourceTypeIsWood(mine))) return;
    if (theirs == None || IsResource(theirs)) changed[kind].push_back({x, z});
  });
  // Grouped by kind because each of these methods takes a single type for a whole list, and raises
  // its event once per list.
  for (const auto& [kind, cells] : changed) {
    if (kind == None) {
      CleanResourcesInPositions(cells);
    } else {
      SetValueToArrayPositions(kind, cells);
    }
  }
}

// The common path for filling and emptying a cell, which keeps the grid, the walkable nodes and
// the spatial hash in step. A filled cell blocks walking and an emptied one opens again; only
// emptying goes on to the hash.
void GridmapResources::SetCell(Vec2i cell, NatureResourceType value) {
  const bool emptied = value == NatureResourceType::None;
  refGridResourcesValues.SetValueUsingGridPosition(cell.x, cell.y, value);
  SetWalkeableNodeUsingGridPosition(cell.x, cell.y, emptied);
  if (!emptied) return;
  // A ring's field counts as being gathered from the start, and would otherwise stay listed for ever.
  SpatialHashResourcesValues::Instance->RemoveResourceInGathering(cell.x, cell.y);
  SpatialHashResourcesValues::Instance->UpdateSectorsAroundWorldPosition(CenterOf(cell));
}

}  // namespace varnokast
