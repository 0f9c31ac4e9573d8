/*
 * Turns the building ghost into a lasting painter object that has the building's last-level model
 * and a collider of its size.
 */
#include "game/world/painter/build_painter_placement.h"

#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {

void BuildingPainter::Setup(const SOBuildingCreateCost& cost, Vec3 position) {
  GetObject().SetPosition(position);
  GetComponent<MeshRenderer>()->model = cost.prefabBuilding->GetMeshBuildingAtLastLevel();
  GetComponent<BoxCollider>()->SetSize(cost.prefabBuilding->boundsBuilding.Size());
}

void BuildPainterPlacement::OnCreate() {
  BuildingPlacement::OnCreate();
  Instance = this;
}

void BuildPainterPlacement::CreateBuildingPainterOnGroundAtPosition() {
  // The template is checked first, as cost and target are read from it. When the place is blocked,
  // the ghost stays for another try.
  if (!HasTemplate() || !CanBuildIn(Cost().prefabBuilding->FootprintAt(Target()))) return;
  Instantiate(prefabBuildingPainter, {.parent = transformContainerBuildingsCreated}).Setup(Cost(), Target());
  // Comes after `Setup`, which still needs the cost and the target.
  CleanActualBuildingTemplate();
}

}  // namespace varnokast
