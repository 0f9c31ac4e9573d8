/*
 * Shows one model at a time in front of its own camera. Each setup destroys the last model, copies
 * the unit's or building's visual into the container, reduces it to the figure, darkens it if
 * blocked and only then activates it. The setups change no more than the camera's wanted offset;
 * OnUpdate closes the distance over the following frames, so a new item makes the camera glide
 * from where it stands.
 */
#include "game/progression/tech_tree/preview_object_3d_tech_tree.h"

#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/progression/cosmetics/create_dummy_with_cosmetics_units_buildings.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/units/view/unit_visual_upgrades_controller.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void PreviewObject3DTechTree::OnCreate() {
  Instance = this;
  // The camera stands where it looks at what it shows from, until an item gives it its own viewpoint.
  previewObjectPosition = transformCamera->Position();
}

void PreviewObject3DTechTree::RemoveShown() {
  if (shown) Destroy(*shown);
}

void PreviewObject3DTechTree::SetupUnitPreview(const SOUnitCreateCost& cost, int generation, bool blocked) {
  RemoveShown();
  positionCameraToPreview = cost.positionCameraPreviewTechTree;
  SceneObject& copy =
      Instantiate(*cost.prefabUnit->transformUnit3DVisual, {.parent = *transformContainerToCreatePreview});
  copy.SetLocalPosition(Vec3(0));
  // The search includes inactive objects because the copy is activated only at the end. A visual
  // without this controller stays as it was instantiated.
  if (const auto upgrades = copy.GetComponentInChildren<UnitVisualUpgradesController>(Search::WithInactive)) {
    upgrades->SetUnitVisualsToLevel(generation);
  }
  CreateDummyWithCosmeticsUnitsBuildings::KeepOnlyTheFigure(copy);
  SetBlocked(copy, blocked);
  copy.SetActive(true);
  shown = copy;
}

void PreviewObject3DTechTree::SetupBuildingPreview(const SOBuildingCreateCost& cost, bool blocked) {
  RemoveShown();
  positionCameraToPreview = cost.positionCameraPreviewTechTree;
  SceneObject& copy = Instantiate(cost.prefabBuilding->GetGameObjectBuildingAtLastLevel(),
                                  {.parent = *transformContainerToCreatePreview});
  copy.SetLocalPosition(Vec3(0));
  CreateDummyWithCosmeticsUnitsBuildings::KeepOnlyTheFigure(copy);
  SetBlocked(copy, blocked);
  copy.SetActive(true);
  shown = copy;
}

void PreviewObject3DTechTree::SetBlocked(SceneObject& copy, bool blocked) {
  // Nothing puts the model's own materials back, because each preview is a new copy. The images
  // outlive the copy, so their colour is set in both cases.
  if (blocked) {
    for (const Ref<MeshRenderer>& renderer : copy.GetComponentsInChildren<MeshRenderer>(Search::WithInactive)) {
      renderer->material = materialTechTreePreview3DBlocked;
    }
  }
  for (const Ref<UiImage>& image : arrayRawImagesPreview3D) {
    image->color = blocked ? materialTechTreePreview3DBlockedUI : UiColor(kWhite);
  }
}

void PreviewObject3DTechTree::OnUpdate() {
  SceneObject& camera = *transformCamera;
  // At a velocity of 2, a frame of 0.02 seconds closes 0.04 of what remains. Frames longer than
  // half a second are held at 1, so the camera lands on the viewpoint and does not overshoot.
  const float share = Clamp01(velocityCameraFocus * Time::Delta());
  camera.SetPosition(camera.Position() + (previewObjectPosition + positionCameraToPreview - camera.Position()) * share);
  const Vec3 look = previewObjectPosition - camera.Position();
  // A camera standing exactly on the point has no direction to look in, so it keeps its rotation.
  if (Length(look) > 0) {
    const Quat toward = LookRotation(look);
    // A blend of the two, made whole again; the sign keeps it the short way round.
    const Quat from = camera.Rotation();
    const Quat to = glm::dot(from, toward) < 0 ? -toward : toward;
    camera.SetRotation(glm::normalize(from * (1 - share) + to * share));
  }
}

}  // namespace varnokast
