/*
 * Shows the ghost and keeps the bounds by which its place is judged. The two differ on purpose:
 * the object glides freely, while its bounds jump between whole metres. Model and outline share
 * one colour, which the placement sets after each check.
 */
#include "game/buildings/placement/building_template_bounds.h"

#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes/shapes.h"

namespace varnokast {

void BuildingTemplateBounds::SetupTemplate(const SOBuildingCreateCost& cost) {
  // Only the size is taken from the prefab; the centre is set by SetPosition, which has to follow
  // before the bounds are used.
  boundTemplate.extents = cost.prefabBuilding->boundsBuilding.extents;
  GetComponent<MeshRenderer>()->model = cost.prefabBuilding->GetMeshBuildingAtLastLevel();
  // Gives the finger's ray the whole footprint to hit when the ghost is grabbed.
  GetComponent<BoxCollider>()->SetSize(boundTemplate.Size());
}

void BuildingTemplateBounds::SetPosition(Vec3 position) {
  GetObject().SetPosition(position);
  // At x 12.6 the object stands at 12.6 and the bounds are centred on 13.
  boundTemplate.center = Vec3(RoundToInt(position.x), 0, RoundToInt(position.z));
}

void BuildingTemplateBounds::SetCanBuild(bool canBuild) {
  colorCanBuild = canBuild ? Color{0, 0.97f, 1, 0.49f} : Color{1, 0, 0, 0.5f};
  GetComponent<MeshRenderer>()->properties["_Color"] = colorCanBuild;
}

void BuildingTemplateBounds::OnLateUpdate() {
  // Stays within one dash: 0.95 plus 0.75 times 0.1 seconds is 1.025, which becomes 0.025.
  offsetAnimation = Repeat(offsetAnimation + animationSpeed * Time::Delta(), 1);
  const Pen pen{.color = colorCanBuild,
                .thickness = 0.15f,
                .dashes = Dashes{.offset = offsetAnimation},
                .throughObstacles = true,
                .placement = Compose(Position() + kUp * 0.1f)};
  pen.RoundedRectangle({}, XZ(boundTemplate.Size()), 0.25f);
}

}  // namespace varnokast
