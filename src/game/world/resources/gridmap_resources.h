#pragma once

#include <set>

#include "game/world/map/grid_xz.h"
#include "game/world/nature/nature_resource_type.h"
#include "game/world/nature/perlin_noise_layer.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/remote_call.h"

namespace varnokast {

class Building;
class GridGraph;
class SONatureMapData;
class WorldResource;

/// The grid of dormant gold, food and wood. A cell becomes a networked `WorldResource` only when a villager starts on
/// it. Every peer builds the same grid; the server makes all later changes, and sends them.
///
/// A query for a type finds its whole kind: see `CheckIfTwoNatureResourceTypeAreTheSame`.
class GridmapResources : public NetworkBehaviour {
 public:
  static constexpr int kCreationOrder = -50;
  static inline Published<GridmapResources> Instance;

  /// What `GenerateResources` builds from. Without one, or with an empty one, it uses the noise layers.
  Ref<SONatureMapData> soNatureMapData;
  /// Cells have changed.
  Event<> OnResourcesCreateOnWorld;

  /// Empties a cell, given by its index, and has the server spawn its world resource.
  ObserversCall<NatureResourceType, uint16_t> RpcCreateResource{
      this, &GridmapResources::CreateResource, {.runLocally = true}};
  ObserversCall<NatureResourceType, std::vector<Vec2i>> RpcSetValueToArrayPositions{
      this, &GridmapResources::SetValueToArrayPositions, {.runLocally = true}};
  ObserversCall<std::vector<Vec2i>> RpcCleanResourcesInPositions{
      this, &GridmapResources::CleanResourcesInPositions, {.runLocally = true}};
  /// The calls above reach only the clients that are there at the time. So each client, once it has built its grid,
  /// asks the server for all of it, and takes what differs: a spectator who comes in once the battle is under way
  /// learns of the fields laid around the town centres and of the cells gathered or cleared before.
  ServerCall<> RpcAskForCells{this, &GridmapResources::SendCells};
  ClientCall<std::vector<NatureResourceType>> RpcReceiveCells{this, &GridmapResources::ReceiveCells};

  GridXZ<NatureResourceType>& RefGridResourcesValues() { return refGridResourcesValues; }
  bool ResourcesGenerated() const { return resourcesGenerated; }
  void GenerateResources();
  /// Appends the grid's cells to the record's resource list.
  void SaveNatureMapDataResources() const;
  /// Queues the change of the cell's four nodes.
  void SetWalkeableNodeUsingGridPosition(int x, int z, bool walkable) const;

  // Changes, on the server

  void InstanceWorldResourceAtWorldPosition(Vec3 position);
  /// `None` asks for every kind.
  void InstanceResourcesInBounds(const Bounds& bounds, NatureResourceType type);
  /// Empty unless the position lies in a free cell beside the nearest cell of the kind.
  Ref<WorldResource> InstanceWorldResourceTypeNearToWorldPosition(Vec3 position, float radius, NatureResourceType type);
  /// Removes the dormant resources under the box, and the world resources too.
  void CleanResourcesInBounds(const Bounds& bounds);
  /// Clears the ground round a town centre, and lays a field of each resource in a different direction.
  void AddTownCenter(Building& townCenter);
  void CreateResourcesAroundTownCenters() { canCreateResourcesAroundTownCenters = true; }

  // Queries. A position outside the map counts as the nearest cell.

  Ref<WorldResource> GetWorldResourceInstancedAtPosition(Vec3 position) const;
  /// Replaces the list with the world resources of the kind in the position's cell and the four beside it.
  void GetAllWorldResourcesInstancedInAdjacentsToPosition(std::vector<Ref<WorldResource>>& found, Vec3 position,
                                                          NatureResourceType type) const;

  bool GetIfAnyResourceIsInBounds(const Bounds& bounds) const;
  bool GetAnyResourceInListPositions(std::span<const Vec2i> cells) const;
  /// The centre of the nearest cell of the kind within a square of that half-side, or zero.
  Vec3 GetNatureResourceTypeNearToPosition(Vec3 position, float radius, NatureResourceType type) const;
  /// The same for any kind, with the cell's value.
  std::pair<Vec3, NatureResourceType> GetAnyResourceMoreNearToPosition(Vec3 position, float radius) const;
  /// Replaces the list.
  void GetGridPositionsOfAllNatureResourceTypeAroundPosition(std::vector<Vec2i>& found, Vec3 position, float radius,
                                                             NatureResourceType type) const;
  /// Appends the cells of the kind that have walkable ground beside them.
  void GetCellsGridPositionsWithValueInBounds(std::vector<Vec2i>& found, const Bounds& bounds,
                                              NatureResourceType type) const;
  static bool GetIfCellHaveAnyWalkeableCellToNext(const GridGraph& graph, int x, int z);
  /// Replaces the list with the cells of the kind among the position's own and its neighbours. At the map's edge a cell
  /// can be listed twice.
  void GetListOfGridPositionsOfNatureResourcesTypeAdjacentsToPosition(std::vector<Vec2i>& found, Vec3 position,
                                                                      NatureResourceType type, bool diagonals) const;
  /// Whether the position lies in a free cell that shares a side with cell (x, z).
  bool GetIfGridPositionHaveAdjacentPositionEmpty(Vec3 position, int x, int z) const;
  /// Calls back with the centre of the cell of the kind that is nearest on foot, or with zero if none is within 15 m.
  Sequence CouGetGridPositionOfNatureResourceOfTypeMoreNear(Vec3 position, NatureResourceType type,
                                                            Listener<Vec3> callback) const;

 private:
  static constexpr Vec2i kCellAndSides[] = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};

  void OnCreate() override { Instance = this; }
  void OnServerStart() override { CreateResourcesAroundTownCenters(); }
  void OnClientStart() override;
  void OnServerStop() override { answered.clear(); }

  void GenerateFromNoise();
  void CreateResource(NatureResourceType type, uint16_t index);
  void SetValueToArrayPositions(NatureResourceType type, const std::vector<Vec2i>& cells);
  void CleanResourcesInPositions(const std::vector<Vec2i>& cells);
  Sequence CouAskForCells();
  void SendCells(Connection caller);
  void ReceiveCells(const std::vector<NatureResourceType>& values);
  void SetCell(Vec2i cell, NatureResourceType value);
  void InstanceWorldResourceAt(Vec2i cell);
  Sequence CouCreateResourcesAroundTownCenter(Vec3 position, uint16_t buildingBattleId);

  NatureResourceType ValueAt(Vec2i cell) const;
  Vec3 CenterOf(Vec2i cell) const;
  Vec2i CellAt(Vec3 position) const;
  /// Good until the next call.
  std::span<const Vec2i> CellsUnder(const Bounds& bounds) const;
  /// `None` asks for every kind.
  std::pair<Vec3, NatureResourceType> NearestCell(Vec3 position, float radius, NatureResourceType type) const;
  /// The object of the world resource that stands there, if any.
  Ref<SceneObject> ResourceObjectAt(Vec3 position) const;

  LayerMask layerMaskResources;
  float thresholdGold = 1;
  PerlinNoiseLayer perlinNoiseLayerGold;
  float thresholdFood = 1;
  PerlinNoiseLayer perlinNoiseLayerFood;
  float thresholdTree = 1;
  PerlinNoiseLayer perlinNoiseLayerTrees;
  Ref<NetworkObject> prefabResourceWood;
  Ref<NetworkObject> prefabResourceFood;
  Ref<NetworkObject> prefabResourceGold;
  uint8_t cleanRadiusAround = 7;  ///< cells

  GridXZ<NatureResourceType> refGridResourcesValues;
  mutable std::vector<Vec2i> listToGetResourcesInBounds;
  bool canCreateResourcesAroundTownCenters = false;
  bool resourcesGenerated = false;
  /// The clients that have had the whole grid; each gets it once.
  std::set<Connection> answered;

  AUTHORED(GridmapResources, NetworkBehaviour,
           (soNatureMapData, OnResourcesCreateOnWorld, layerMaskResources, thresholdGold, perlinNoiseLayerGold,
            thresholdFood, perlinNoiseLayerFood, thresholdTree, perlinNoiseLayerTrees, prefabResourceWood,
            prefabResourceFood, prefabResourceGold, cleanRadiusAround))
};

}  // namespace varnokast
