/*
 * Turns the resource and decoration grids into a cached list of model placements, plus blob
 * shadows and ground marks. Events only raise a flag; the next late update that finds the fog
 * ready walks the cells in the camera's bounds, skips unexplored ones and refills the list, which
 * is queued on every frame. Each cell has its own random seed, built from one drawn at creation,
 * so a rebuild repeats its look while its contents stay the same. Ground marks are made once, for
 * the whole grid.
 */
#include "game/world/drawing/grid_map_nature_draw.h"

#include "game/core/drawing/blob_shadows.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/world/drawing/camera_draw_erosion.h"
#include "game/world/drawing/tiling.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/map/so_nature_map_data.h"
#include "game/world/minimap/create_mini_map_in_battle.h"
#include "game/world/nature/dictionary_so_wrapper_nature_resource_type_to_draw.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/model/model.h"
#include "platform/render/draw_queue.h"

namespace varnokast {
namespace {

const DictionarySOWrapperNatureResourceTypeToDraw& NatureTypes() {
  return *DictionarySOWrapperNatureResourceTypeToDraw::Instance;
}
GridXZ<NatureResourceType>& ResourceCells() { return GridmapResources::Instance->RefGridResourcesValues(); }
GridXZ<NatureResourceType>& DecorationCells() {
  return GridmapNatureDecoration::Instance->RefGridMapDecorationValues();
}

}  // namespace

void GridMapNatureDraw::AddDrawClearMiniMapThisFrame(Vec3 position) {
  if (!CreateMiniMapInBattle::Instance) return;
  CreateMiniMapInBattle::Instance->CleanMiniMap(
      ResourceCells().ConvertWorldPositionToGridPosition(position.x, position.z));
}

bool GridMapNatureDraw::DecorationCanHaveResourcesAbove(NatureResourceType type) {
  return NatureTypes().Find(type) && NatureTypes().Item(type).canHaveResourcesAbove;
}

bool GridMapNatureDraw::DecorationCanBeCleared(NatureResourceType type) {
  return NatureTypes().Find(type) && NatureTypes().Item(type).canBeCleared;
}

Color GridMapNatureDraw::RockColor() const {
  // A biome without an authored colour falls back to white, which also reaches every nature model
  // through _TeamColor.
  const auto color = rockColors.find(GridmapNatureDecoration::Instance->Biome());
  return color != rockColors.end() ? color->second : kWhite;
}

void GridMapNatureDraw::OnCreate() {
  Instance = this;
  initialSeed = Rng().Bits();
}

void GridMapNatureDraw::OnEnable() {
  const Listener<> rebuild{this, &GridMapNatureDraw::ExecuteRebuildListsOfResourcesToDraw};
  seBoundsRenderUpdated->Subscribe(rebuild);
  FogWarSetup::Instance->OnUpdatedBoundsVisibilityPending.Add(rebuild);
  GridmapResources::Instance->OnResourcesCreateOnWorld.Add(rebuild);
}

void GridMapNatureDraw::OnDisable() {
  seBoundsRenderUpdated->UnsubscribeAllOf(this);
  // The publishers may already be gone at this point, so they are checked here, unlike in
  // OnEnable.
  if (GridmapResources::Instance) GridmapResources::Instance->OnResourcesCreateOnWorld.RemoveAllOf(this);
  if (FogWarSetup::Instance) FogWarSetup::Instance->OnUpdatedBoundsVisibilityPending.RemoveAllOf(this);
}

void GridMapNatureDraw::OnLateUpdate() {
  if (!DrawQueue::Find() || !GridmapResources::Instance->ResourcesGenerated() ||
      !GridmapNatureDecoration::Instance->NatureDecorationGenerated())
    return;
  // The order of the two conditions matters: the flag is taken only once the fog is ready, so a
  // request made earlier waits instead of being lost.
  if (FogWarSetup::Instance->FogWarReadyToGetFirstPixels() && std::exchange(rebuildListsOfResourcesToDraw, false))
    DrawBounds();
  for (const auto& [model, placement] : listTRSToDrawMeshResource)
    DrawQueue::Add(*model, *materialNature, placement, {}, {}, &biomeLook);
  // The flag starts out true and nothing raises it again, so the marks are handed over a single
  // time, as soon as both grids are generated.
  if (std::exchange(refreshErosionAndMiniMapResources, false)) DrawGroundWear();
}

void GridMapNatureDraw::DrawBounds() {
  // Read again on each rebuild, so a change of biome shows from the next rebuild on.
  biomeLook["_TeamColor"] = RockColor();
  listTRSToDrawMeshResource.clear();
  // Place adds to both the model list and the persistent shadows, so both must be emptied
  // together, or each rebuild would leave a second set of shadows.
  DrawInstancedAllBlobShadows::Instance->ClearListBlobShadowPersistent();
  for (const Vec2i cell : ResourceCells().GetCellsGridPositionsInBounds(CameraRenderBoundsXZ::Instance->BoundsRender()))
    PlaceCell(cell);
}

void GridMapNatureDraw::PlaceCell(Vec2i cell) {
  const NatureResourceType resource = ResourceCells().GetCellValueUsingGridPosition(cell.x, cell.y);
  const NatureResourceType decoration = DecorationCells().GetCellValueUsingGridPosition(cell.x, cell.y);
  if (resource == NatureResourceType::None && decoration == NatureResourceType::None) return;
  const Vec3 center = ResourceCells().ConvertGridPositionToWorldPositionCentered(cell.x, cell.y);
  // The quad is the 4 by 4 pixels around the centre: for a centre at (10, 10), pixels 8 to 11 on
  // both axes. One explored pixel among them is enough to draw the cell.
  const VisibilityStateInFogWar known = FogWarSetup::Instance->GetQuadVisibilityState(center - Vec3(2, 0, 2), 4);
  if (!HasAny(known, VisibilityStateInFogWar::PartialVisible | VisibilityStateInFogWar::FullVisible)) return;

  // Seeding by cell index makes the look independent of which other cells are in view. The order
  // of the draws below is part of the look, so adding or moving one changes the cell.
  Random random(initialSeed + ResourceCells().GetIndexCellUsingGridPosition(cell.x, cell.y));
  const float angle = random.Range(0.0f, 360.0f);
  if (resource != NatureResourceType::None) Place(resource, center, angle, random);
  if (decoration == NatureResourceType::None) return;

  const SOWrapperNatureResourceTypeToDraw& kind = NatureTypes().Item(decoration);
  NatureTile tile{decoration, 180};
  if (kind.rotationRandomType == RotationRandomType::Free) tile.turn = angle;
  // An angle of 200 gives floor(2.22) * 90 = 180.
  if (kind.rotationRandomType == RotationRandomType::OnlyIn4Directions) tile.turn = std::floor(angle / 90) * 90;
  // The fill rules replace both type and turn, so they override the rotation chosen above.
  if (kind.fillType == FillType::OutsideBorder) tile = GetMeshRockBorderToFillArea(DecorationCells(), cell, random);
  if (kind.fillType == FillType::InsideBorder) tile = GetMeshRiverToFillArea(DecorationCells(), cell, random);
  Place(tile.type, center, tile.turn, random);
}

void GridMapNatureDraw::Place(NatureResourceType type, Vec3 center, float turn, Random& random) {
  // Looked up by the type passed in, so a border or river variant uses its own scale and shadow
  // settings, not those of the stored first tile.
  const SOWrapperNatureResourceTypeToDraw& kind = NatureTypes().Item(type);
  // Drawn before the model is checked, so a missing model does not shift the random values that
  // follow.
  const float scale = random.Range(kind.minScaleRandom, kind.maxScaleRandom);
  if (const Model* model = NatureTypes().Find(type)->mesh->meshNatureResourceType.Get()) {
    listTRSToDrawMeshResource.emplace_back(model, Compose(center, AngleAxis(turn, kUp), Vec3(scale)));
  }
  if (kind.drawShadow) {
    DrawInstancedAllBlobShadows::Instance->AddBlobShadowPersistentToRender(
        Compose(center + kUp * 0.01f, {}, Vec3(kind.shadowScale)));
  }
}

void GridMapNatureDraw::DrawGroundWear() const {
  // One generator serves the whole grid, so each radius depends on the order of the cells and on
  // how many before it drew a mark.
  Random random(initialSeed);
  ResourceCells().ForEachCell([&](int x, int z, NatureResourceType resource) {
    // A resource hides the decoration beneath it here: only one of the two can leave a mark. The
    // fog is not consulted, so unexplored cells get theirs too.
    const SOWrapperNatureResourceTypeToDraw& kind = NatureTypes().Item(
        resource != NatureResourceType::None ? resource : DecorationCells().GetCellValueUsingGridPosition(x, z));
    if (!kind.drawErosion) return;
    const float radius = random.Range(kind.minTextureErosionScale, kind.maxTextureErosionScale);
    CameraDrawErosion::Instance->AddMark(ResourceCells().ConvertGridPositionToWorldPositionCentered(x, z), radius,
                                         kind.colorErosion);
  });
}

}  // namespace varnokast
