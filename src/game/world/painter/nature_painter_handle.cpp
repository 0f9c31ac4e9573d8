/*
 * Runs a painting session on the nature record chosen in the lobby. Enabling loads that record
 * into the decoration and resource grids and subscribes to touches and the size slider. Finger
 * updates move the brush disc and its point over the floor, and a tap paints the cells within the
 * disc with types drawn from the palette's selection. Changes stay in the grids until
 * `SaveNatureMapData` rewrites the record from them, so leaving first drops them.
 */
#include "game/world/painter/nature_painter_handle.h"

#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/buildings/placement/building_placement.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/scenes_loader.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/drawing/grid_map_nature_draw.h"
#include "game/world/map/world_characteristics.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/painter/paint_buttons.h"
#include "game/world/painter/painter_categories.h"
#include "game/world/resources/gridmap_resources.h"
#include "game/world/walkability/grid_map_walkeability.h"
#include "platform/input/touches.h"
#include "platform/render/shapes/ring_renderer.h"
#include "platform/ui/controls/ui_slider.h"

namespace varnokast {

void NaturePainterHandle::OnEnable() {
  soNatureMapDataToEdit = PlayerDataFromLobby::Instance->soNatureMapDataToEdit;
  GridmapNatureDecoration::Instance->soNatureMapData = soNatureMapDataToEdit;
  GridmapNatureDecoration::Instance->GenerateNatureDecoration();
  // `GenerateResources` reads this record, so it must be set before the call. A record with no
  // decorations and no resources is filled from noise instead.
  GridmapResources::Instance->soNatureMapData = soNatureMapDataToEdit;
  GridmapResources::Instance->GenerateResources();
  OnNaturePainterActived.Raise();
  // No town centre brings the view to itself here, so it starts over the middle of the map.
  CameraMovement::Instance->SetCameraPositionInmediatly(FromXZ(WorldCharacteristics::Instance->worldExtends));

  Touches::Current().onTap.Add({this, &NaturePainterHandle::OnFingerTap});
  Touches::Current().onUpdate.Add({this, &NaturePainterHandle::OnFingerUpdate});
  sliderBrushSize->onChanged.Add({this, &NaturePainterHandle::SetBrushSize});
  // The listener only hears later changes, so the slider's present value is applied by hand.
  // Without this the brush would start with a radius of 0.
  SetBrushSize(sliderBrushSize->Value());
}

// Undoes the subscriptions of `OnEnable`; if they were left, enabling again would have each tap
// handled twice.
void NaturePainterHandle::OnDisable() {
  Touches::Current().RemoveListenersOf(this);
  if (sliderBrushSize) sliderBrushSize->onChanged.RemoveAllOf(this);
}

// The slider's value scales `brushMaxSize`: with 10 and a value of 0.3 the radius is 3 m. The disc
// gets the same radius that `Paint` tests against, so it shows what a tap will cover.
void NaturePainterHandle::SetBrushSize(float size) {
  brushSize = size;
  discBrush->radius = BrushRadius();
}

void NaturePainterHandle::OnFingerUpdate(const Finger& finger) {
  constexpr float kDiscHeight = 0.1f;
  // While a building's ghost is out, a tap moves that and paints nothing, so the brush is not shown.
  discBrush->SetEnabled(!BuildingPlacement::Current->HasTemplate());
  // Over the interface the point and the disc stay where they last were.
  if (finger.overInterface) return;
  const Ray ray = finger.GetRay();
  pointOverFloor = ray.At(Plane().DistanceAlong(ray));
  discBrush->GetObject().SetPosition(FromXZ(XZ(pointOverFloor), kDiscHeight));
}

void NaturePainterHandle::OnFingerTap(const Finger& finger) {
  // A tap that sends a building's ghost somewhere must not also erase what is there.
  if (finger.overInterface || BuildingPlacement::Current->HasTemplate()) return;
  // `Paint` works from `pointOverFloor` and not from the finger, so the point is first brought to
  // this tap.
  OnFingerUpdate(finger);
  Paint();
}

void NaturePainterHandle::Paint() {
  const GridLayoutXZ& layout = GridmapResources::Instance->RefGridResourcesValues();
  GridMapNatureDraw& drawing = *GridMapNatureDraw::Instance;
  // The box only gathers candidates; the distance test below cuts it down to the round brush. With
  // a radius of 3, a centre 2 m off along both axes is 2.83 m away and gets painted, while one 2.5
  // m off along both is 3.54 m away and is left alone.
  const std::vector<Vec2i> cells = layout.GetCellsGridPositionsInBounds({pointOverFloor, Vec3(BrushRadius())});
  for (const Vec2i& cell : cells) {
    const Vec3 center = layout.ConvertGridPositionToWorldPositionCentered(cell.x, cell.y);
    GridMapNatureDraw::AddDrawClearMiniMapThisFrame(center);
    if (Distance(pointOverFloor, center) < BrushRadius()) {
      // Drawn anew for each cell, so several selected types come out mixed. With none selected the
      // draw gives `None`, which erases.
      PaintCell(cell, ButtonNatureResourceTypeToPaint::GetRandomNatureResourceTypeToPaint());
    }
  }
  // Both updates come after the loop, when all the cells have their final values, and run once per
  // tap.
  GridMapWalkeability::UpdatePathFinderObstacles(cells);
  drawing.ExecuteRebuildListsOfResourcesToDraw();
}

// Keeps the two grids compatible. A resource stays over a decoration only if that decoration can
// have resources above it; otherwise whichever was painted last removes the other. `None` takes
// the second branch and empties both grids.
void NaturePainterHandle::PaintCell(Vec2i cell, NatureResourceType type) {
  using enum NatureResourceType;
  GridXZ<NatureResourceType>& resources = GridmapResources::Instance->RefGridResourcesValues();
  GridXZ<NatureResourceType>& decorations = GridmapNatureDecoration::Instance->RefGridMapDecorationValues();
  const auto holdsResources = [](NatureResourceType decoration) {
    return decoration != None && GridMapNatureDraw::DecorationCanHaveResourcesAbove(decoration);
  };

  if (IsResource(type)) {
    resources.SetValueUsingGridPosition(cell.x, cell.y, type);
    if (!holdsResources(decorations.GetCellValueUsingGridPosition(cell.x, cell.y))) {
      decorations.SetValueUsingGridPosition(cell.x, cell.y, None);
    }
  } else {
    decorations.SetValueUsingGridPosition(cell.x, cell.y, type);
    if (!holdsResources(type)) resources.SetValueUsingGridPosition(cell.x, cell.y, None);
  }
}

void NaturePainterHandle::Exit() { ScenesLoader::Instance->LoadSceneLobby(); }

void NaturePainterHandle::SaveNatureMapData() {
  if (!soNatureMapDataToEdit) return;
  SONatureMapData& record = *soNatureMapDataToEdit;
  // The record is written afresh from the grids, so the reset has to come before anything is
  // added.
  record.ResetData();
  const GridXZ<NatureResourceType>& decorations = GridmapNatureDecoration::Instance->RefGridMapDecorationValues();
  decorations.ForEachCell([&](int x, int z, NatureResourceType type) {
    if (type != NatureResourceType::None)
      record.AddNatureDataDecoration(decorations.GetIndexCellUsingGridPosition(x, z), type);
  });
  // Writes into the grid's own reference to the record, which `OnEnable` pointed at this same one.
  GridmapResources::Instance->SaveNatureMapDataResources();

  const std::span<SceneObject* const> buildings = transformContainerBuildingsCreated->Children();
  if (!buildings.empty()) record.ClearAllTownCenters();
  for (const SceneObject* building : buildings) record.AddTownCenter(building->Position().x, building->Position().z);
  // If no biome was picked, there is nothing to write and this assignment is skipped.
  if (actualSoBiomeType) record.natureBiomeType = actualSoBiomeType->natureBiomeType;
  PanelTextMessageToPlayer::Instance->SetMessageToPlayer(localizedStringMapSaved.Get());
}

}  // namespace varnokast
