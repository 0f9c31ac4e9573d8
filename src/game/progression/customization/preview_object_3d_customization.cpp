/*
 * Builds the models that the customization screen shows and steers the camera around them. A unit
 * or building set up without a container replaces the pivot's first child and resets the framing,
 * which OnUpdate then eases towards frame by frame. With a container, the same two methods fill
 * the colour view and leave the camera and the shown unit alone. The shown unit's references are
 * kept between calls, so that level and cosmetic changes reach it, and are emptied when a building
 * or the colour view takes over. Recolouring runs from the picker's event to the renderers
 * gathered beforehand.
 */
#include "game/progression/customization/preview_object_3d_customization.h"

#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/battle_setup/empires/so_empire.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/progression/cosmetics/cosmetic_equipables_references.h"
#include "game/progression/customization/panel_empire_customization.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/units/view/unit_visual_upgrades_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/attachment_point.h"
#include "platform/input/touches.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"

namespace varnokast {
namespace {

constexpr float kTiny = 0.00001f;

// A vector too short to have a direction gives zero instead of a division by nearly zero, so
// callers can test for it.
Vec3 NormalizedOrZero(Vec3 vector) { return Length(vector) <= kTiny ? Vec3(0) : vector / Length(vector); }

/// Between two positions along the arc about the origin, their lengths eased from one to the other.
Vec3 SlerpPositions(Vec3 from, Vec3 to, float progress) {
  // Direction and length are eased apart. Halfway from (2, 0, 0) to (0, 0, 4) the length is 3 and
  // the direction 45 degrees, about (2.1, 0, 2.1), where a straight line would cut inside at
  // length 2.2.
  progress = std::clamp(progress, 0.0f, 1.0f);
  const float fromLength = Length(from);
  const float toLength = Length(to);
  // A position at the origin has no direction to turn from, so the way is a straight line.
  if (fromLength <= kTiny || toLength <= kTiny) return from + (to - from) * progress;
  const Vec3 a = from / fromLength;
  const Vec3 b = to / toLength;
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives no number.
  const float angle = std::acos(std::clamp(Dot(a, b), -1.0f, 1.0f));
  const float length = fromLength + (toLength - fromLength) * progress;
  // Nearly equal directions would divide by a sine close to zero below, and a plain blend is as
  // good at that size.
  if (angle <= kTiny) return NormalizedOrZero(a + (b - a) * progress) * length;
  const Vec3 direction = (a * std::sin((1 - progress) * angle) + b * std::sin(progress * angle)) / std::sin(angle);
  return direction * length;
}

/// What a still copy of a unit's model keeps: what draws it, poses it, carries its helmet and dresses it.
bool BelongsInAPreview(const Ref<Component>& component) {
  return component.As<MeshRenderer>() || component.As<Animator>() || component.As<AttachmentPoint>() ||
         component.As<CosmeticEquipablesReferences>() || component.As<SetupCosmeticEquipableOfObjectType>() ||
         component.As<UnitVisualUpgradesController>();
}

// Both setup methods move their model to sibling index 0, so the first child is the model to
// replace. A parent without children is left as it is.
void DestroyFirstChild(SceneObject& parent) {
  if (!parent.Children().empty()) DestroyImmediate(parent.Children().front());
}

}  // namespace

void PreviewObject3DCustomization::OnEnable() {
  Touches& touches = Touches::Current();
  // A finger that lands on the interface does not start a drag, nor does it end one that another
  // finger began. Any finger that lifts ends it.
  touches.onDown.Add({this, [this](const Finger& finger) { canRotateCamera |= !finger.overInterface; }});
  touches.onUpdate.Add({this, &PreviewObject3DCustomization::OnFingerUpdate});
  touches.onUp.Add({this, [this](const Finger&) { canRotateCamera = false; }});
}

// Forgetting the unit makes the next setup build its model again, even for the same unit, which
// would otherwise return early. The level is kept.
void PreviewObject3DCustomization::OnDisable() {
  Touches::Current().RemoveListenersOf(this);
  canRotateCamera = false;
  actualSoUnitCreateCostInPreview = nullptr;
}

void PreviewObject3DCustomization::OnFingerUpdate(const Finger& finger) {
  if (canRotateCamera) cameraAngleOfView += finger.scaledDelta.x * rotationCameraSpeed * Time::Delta();
}

void PreviewObject3DCustomization::OnUpdate() {
  const Vec3 pivot = Position();
  const Vec3 eye = transformCamera->Position();
  // The share of the remaining way covered in this frame: at 2 per second and a frame of 0.02 s it
  // is 0.04, so the camera slows as it arrives.
  const float rate = velocityCameraFocus * Time::Delta();
  // The zoom is the radius of the circle on the ground, not the distance to the pivot. With a zoom
  // of 3 the camera goes 2.25 up and ends 3.75 away.
  const Vec3 target = pivot + Vec3(std::cos(cameraAngleOfView) * zoomAmount, 0.75f * zoomAmount,
                                   std::sin(cameraAngleOfView) * zoomAmount);
  const Vec3 position = SlerpPositions(eye, target, rate);
  transformCamera->SetPosition(position);

  const Vec3 toPivot = NormalizedOrZero(pivot - position);
  // Dropping the height first keeps the sideways direction level, so the horizontal offset does
  // not lift the aim. Seen from straight above the pivot, it becomes zero and that offset has no
  // effect.
  const Vec3 side = NormalizedOrZero(Cross(Vec3(toPivot.x, 0, toPivot.z), kUp));
  const Vec3 aim = pivot + side * horizontalOffset + kUp * verticalOffset;
  const Vec3 look = NormalizedOrZero(aim - position);
  // A camera exactly on its aim has nowhere to look, and keeps its rotation.
  if (look == Vec3(0)) return;
  const Quat wanted = LookRotation(look);
  const Quat now = transformCamera->Rotation();
  transformCamera->SetRotation(rotationLocked ? wanted : Slerp(now, wanted, rate));
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  const float dot = std::abs(glm::dot(transformCamera->Rotation(), wanted));
  // The dot product is the cosine of half the angle between the rotations: 0.9999 gives about 1.6
  // degrees, still too far to lock.
  const float degrees = dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(std::min(dot, 1.0f)));
  // After a change of subject the camera turns gradually until it is within a degree. From then on
  // it takes the wanted rotation outright, so the subject stays framed during a drag while the
  // position still lags. Each new subject must clear the lock, or the view would jump to it.
  if (degrees <= 1) rotationLocked = true;
}

// Without a container the unit becomes the shown one, with its own framing and the stored
// references that later level changes use. With a container it is a figure dressed once, here, and
// nothing about it is stored.
void PreviewObject3DCustomization::SetupUnitToCustomizeCosmetics(const Ref<SOUnitCreateCost>& unit, uint8_t level,
                                                                 SceneObject* container) {
  if (!container && unit == actualSoUnitCreateCostInPreview) return;
  SceneObject& parent = container ? *container : GetObject();
  DestroyFirstChild(parent);
  if (!container) {
    actualSoUnitCreateCostInPreview = unit;
    zoomAmount = unit->zoomAmountInCustomizationPreview;
    horizontalOffset = unit->horizontalOffsetInCustomizationPreview;
    verticalOffset = unit->verticalOffsetInCustomizationPreview;
    rotationLocked = false;
    cameraAngleOfView = kUnitsAngle;
  }
  // The copy stays inactive until the loop below has stripped it, so the parts that make a unit
  // act in battle are gone before the model goes live.
  SceneObject& model = Instantiate(*unit->prefabUnit->transformUnit3DVisual, {.parent = parent, .active = false});
  model.SetSiblingIndex(0);
  model.SetLocalPosition({});
  model.SetLocalRotation({});
  for (const Ref<Component>& component : model.GetComponentsInChildren<Component>(Search::WithInactive)) {
    if (!BelongsInAPreview(component)) DestroyImmediate(component);
  }
  model.SetActive(true);
  const auto references = model.GetComponent<CosmeticEquipablesReferences>();
  const auto upgrades = model.GetComponent<UnitVisualUpgradesController>();
  if (container) {
    // A figure of the colour view wears what the empire's record holds.
    if (upgrades) upgrades->SetUnitVisualsToLevel(level);
    // Without a record the figure still gets its level, and keeps the look of its prefab.
    const std::optional<WrapperEmpireCosmetics> cosmetics =
        PanelEmpireCustomization::Instance->CosmeticsOfEmpireSelected();
    if (references && cosmetics) {
      for (const auto& slot : references->ListSetupCosmeticEquipableOfObjectType()) {
        slot->SetupAllCosmeticsFromWrapperEmpireCosmetic(*cosmetics, level);
      }
    }
    return;
  }
  refCosmeticEquipablesReferences = references;
  refActualUnitVisualUpgradesController = upgrades;
  // Must follow the two assignments above, since it applies the level through them.
  SetUnitLevelInLobbyPreview(level);
}

// On the pivot, a building clears the shown unit and its references, so that later level or
// cosmetic calls do nothing instead of reaching for the model just destroyed.
void PreviewObject3DCustomization::SetupBuildingToCustomizeCosmetics(const SOBuildingCreateCost& building,
                                                                     SceneObject* container) {
  if (container) {
    // A container of the colour view also holds its two unit stands. Three children mean that a
    // model is in front of them, while with two the first child would be a stand, which must stay.
    if (container->Children().size() > 2) DestroyFirstChild(*container);
  } else {
    DestroyFirstChild(GetObject());
    actualSoUnitCreateCostInPreview = nullptr;
    refCosmeticEquipablesReferences = nullptr;
    refActualUnitVisualUpgradesController = nullptr;
    zoomAmount = building.zoomAmountInCustomizationPreview;
    horizontalOffset = building.horizontalOffsetInCustomizationPreview;
    verticalOffset = building.verticalOffsetInCustomizationPreview;
    rotationLocked = false;
    // The opposite angle puts the camera on the negative z side, where units are seen from the
    // positive one.
    cameraAngleOfView = -kUnitsAngle;
  }
  SceneObject& parent = container ? *container : GetObject();
  SceneObject& model = Instantiate(building.prefabBuilding->GetGameObjectBuildingAtLastLevel(), {.parent = parent});
  model.SetLocalPosition({});
  model.SetLocalRotation({});
  model.SetActive(true);
  model.SetSiblingIndex(0);
  if (!container) return;
  // A building of the colour view flies what the empire's record holds.
  const std::optional<WrapperEmpireCosmetics> cosmetics =
      PanelEmpireCustomization::Instance->CosmeticsOfEmpireSelected();
  if (!cosmetics) return;
  for (const auto& slot : model.GetComponentsInChildren<SetupCosmeticEquipableOfObjectType>(Search::WithInactive)) {
    slot->SetupAllCosmeticsFromWrapperEmpireCosmetic(*cosmetics, 0);
  }
}

// The level is stored even when no unit is shown, because the figures of the colour view are built
// at it.
void PreviewObject3DCustomization::SetUnitLevelInLobbyPreview(uint8_t level) {
  actualLevelUnitInPreview = level;
  if (refActualUnitVisualUpgradesController) refActualUnitVisualUpgradesController->SetUnitVisualsToLevel(level);
  if (refCosmeticEquipablesReferences) {
    for (const auto& slot : refCosmeticEquipablesReferences->ListSetupCosmeticEquipableOfObjectType()) {
      slot->UpdateCosmetic(level);
    }
  }
  RefreshCaptain();
}

void PreviewObject3DCustomization::RefreshCaptain() const {
  if (PanelEmpireUnitsCustomization::Instance && actualSoUnitCreateCostInPreview) {
    PanelEmpireUnitsCustomization::Instance->UpdateStatusToggleUnitCaptain(*actualSoUnitCreateCostInPreview);
  }
}

void PreviewObject3DCustomization::SetupInitialUnitCosmetics() {
  if (!refCosmeticEquipablesReferences) return;
  for (const auto& slot : refCosmeticEquipablesReferences->ListSetupCosmeticEquipableOfObjectType()) {
    slot->SetupAllCosmeticsLoadedFromPlayerCloudDataInLobbyPreview();
  }
}

// Goes through all containers, not just those the present empire fills. Setting up the colour view
// replaces only what it refills, so models of an earlier empire with more buildings or units would
// otherwise remain.
void PreviewObject3DCustomization::CleanAllBuildingAndUnitsToCustomizeColors() {
  for (const Ref<SceneObject>& container : arrayTransformBuildingContainer) {
    if (container->Children().size() > 2) DestroyFirstChild(*container);
    for (const char* unit : {"ContainerUnit0", "ContainerUnit1"}) DestroyFirstChild(*container->Find(unit));
  }
}

void PreviewObject3DCustomization::SetupAllBuildingAndUnitsToCustomizeColors() {
  const SOEmpire& empire = *PanelEmpireCustomization::Instance->SoEmpireSelectedToCustomize();
  for (size_t index = 0; index < empire.arraySOBuildingsCreateCost.size(); ++index) {
    const SOBuildingCreateCost& building = *empire.arraySOBuildingsCreateCost[index];
    // Buildings and containers are paired by index, and an empire with more buildings than
    // containers throws here.
    SceneObject& container = *arrayTransformBuildingContainer.at(index);
    SetupBuildingToCustomizeCosmetics(building, &container);
    const Building& template_ = *building.prefabBuilding;
    const auto& units = template_.soBuilding->arraySoUnitCreateCostThatCanCreate;
    const float width = template_.boundsBuilding.extents.x * 2;
    const float depth = template_.boundsBuilding.extents.z;
    const float count = static_cast<float>(units.size());
    for (size_t unit = 0; unit < units.size(); ++unit) {
      const Ref<SceneObject> stand = container.Find(fmt::format("ContainerUnit{}", unit));
      if (!stand)
        throw std::logic_error("a building of the colour view has no " + fmt::format("ContainerUnit{}", unit));
      // Stands are spread evenly along the building's width, 1.5 beyond its front edge, each in
      // the middle of its share. For a width of 6 and two units the shares are 3 wide and the
      // offsets are -1.5 and 1.5. A building without units never gets here, so the count is not
      // zero when it divides.
      stand->SetPosition(container.Position() + Vec3(0, 0, -1) * (depth + 1.5f) +
                         Vec3(1, 0, 0) * (width / count * 0.5f - width * 0.5f + width / count * unit));
      stand->SetRotation(Euler({0, 180, 0}));
      SetupUnitToCustomizeCosmetics(units[unit], actualLevelUnitInPreview, stand.Get());
    }
  }
}

void PreviewObject3DCustomization::SetupContainerEnviromentPreviewBuildingUnit() {
  goContainerEnviromentPreviewBuildingUnit->SetActive(true);
  goContainerEnviromentPreviewEmpireColorCustomization->SetActive(false);
}

void PreviewObject3DCustomization::SetupContainerEnviromentPreviewEmpire() {
  goContainerEnviromentPreviewBuildingUnit->SetActive(false);
  goContainerEnviromentPreviewEmpireColorCustomization->SetActive(true);
  // The colour view is seen whole, from above its middle.
  DestroyFirstChild(GetObject());
  actualSoUnitCreateCostInPreview = nullptr;
  refCosmeticEquipablesReferences = nullptr;
  refActualUnitVisualUpgradesController = nullptr;
  zoomAmount = zoomAmountColorView;
  horizontalOffset = 0;
  verticalOffset = 0;
  rotationLocked = false;
  // A quarter turn back puts the camera on the negative z side, where the units stand. With a zoom
  // of 40 it is 30 up and 40 out.
  cameraAngleOfView = -1.5707964f;
}

void ChangeColorToAllUnitsAndBuildings::OnCreate() {
  Instance = this;
  materialPropertyBlockTeamColor.clear();
}

// Only the renderers gathered by the last GetAllMaterialsFromUnitsAndBuildings are recoloured, so
// that must run again after models are rebuilt. The colour is written over their own value, and
// their other properties stay.
void ChangeColorToAllUnitsAndBuildings::OnColorChange(Color color) {
  materialPropertyBlockTeamColor.insert_or_assign(std::string(PropertyTeamColor), color);
  for (const Ref<MeshRenderer>& renderer : hashSetMaterialsToChangeColor) {
    if (!renderer) continue;
    for (const auto& [name, value] : materialPropertyBlockTeamColor) renderer->properties.insert_or_assign(name, value);
  }
}

// Leaving the former picker first means that a single one drives the colour, and that calling this
// again with the same picker does not recolour twice per change.
void ChangeColorToAllUnitsAndBuildings::Listen(FlexibleColorPicker& picker) {
  if (refFlexibleColorPicker) refFlexibleColorPicker->onColorChange.RemoveAllOf(this);
  refFlexibleColorPicker = &picker;
  picker.onColorChange.Add({this, &ChangeColorToAllUnitsAndBuildings::OnColorChange});
}

void ChangeColorToAllUnitsAndBuildings::GetAllMaterialsFromUnitsAndBuildings() {
  hashSetMaterialsToChangeColor = GetObject().GetComponentsInChildren<MeshRenderer>(Search::WithInactive);
}

// The colour reaches the models through the picker's event, so the renderers must be gathered and
// the picker listened to before this is called.
void ChangeColorToAllUnitsAndBuildings::SetColorFromPlayerDataCloud() {
  const std::optional<std::string> hex = PlayerCloudDataManager::Instance->GetColorHexagesimalOfEmpireId(
      PanelEmpireCustomization::Instance->EmpireIdSelectedToCustomize());
  Log("tmpEmpireCustomColorHexagesimal = {}", hex.value_or(""));
  // A colour that was never saved, or cannot be read, starts as the one that the empire's units wear without a choice.
  const Vec4 usual = Material::Named("lit").properties.at("_TeamColor");
  const Color color = Color::FromHex(hex.value_or("")).value_or(Color{usual.r, usual.g, usual.b});
  Log("tmpColorEmpire = {}", color.ToHex());
  refFlexibleColorPicker->SetColor(color);
}

void FlexibleColorPicker::OnStart() {
  for (size_t index = 0; index < arraySwatches.size(); ++index) {
    UiButton& swatch = Instantiate(prefabSwatch, {.parent = transformContainerSwatches});
    swatch.GetComponent<UiImage>()->color = arraySwatches[index];
    // The index is captured by value, as the loop's variable is gone by the time of a click.
    swatch.onClick.Add({this, [this, index] { PickSwatch(static_cast<int>(index)); }});
  }
}

// Alpha is forced to 1 whatever is passed, so listeners always get an opaque colour.
void FlexibleColorPicker::SetColor(Color value) {
  color = Color{value.r, value.g, value.b, 1};
  if (goColorPreview) goColorPreview->GetComponent<UiImage>()->color = color;
  onColorChange.Raise(color);
}

// An index outside the palette is ignored and raises no change.
void FlexibleColorPicker::PickSwatch(int index) {
  if (index >= 0 && index < std::ssize(arraySwatches)) SetColor(arraySwatches[index]);
}

}  // namespace varnokast
