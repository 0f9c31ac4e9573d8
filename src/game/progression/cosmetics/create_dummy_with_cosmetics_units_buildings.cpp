/*
 * Builds the figure of a player's captain from the 3D visual of the unit's prefab. The copy is
 * made inactive, then placed, levelled, coloured and dressed, then stripped of its battle
 * components, and only then switched on. The order matters: the components that set level and
 * cosmetics must do their work before KeepOnlyTheFigure removes what a figure does not need.
 */
#include "game/progression/cosmetics/create_dummy_with_cosmetics_units_buildings.h"

#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/core/drawing/blob_shadows.h"
#include "game/progression/cosmetics/cosmetic_equipables_references.h"
#include "game/progression/cosmetics/empire_cosmetics.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/units/view/unit_visual_upgrades_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/attachment_point.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {
namespace {

/// The rest of a unit's model needs a battle round it.
bool BelongsOnAFigure(const Ref<Component>& component) {
  // A list of what stays: a component of any other kind is destroyed, so a new visual component
  // has to be added here to survive on a figure.
  return component.As<MeshRenderer>() || component.As<Animator>() || component.As<AttachmentPoint>() ||
         component.As<DrawBlobShadow>();
}

}  // namespace

Ref<SceneObject> CreateDummyWithCosmeticsUnitsBuildings::CreateUnitCaptainRepresentation(
    const WrapperPlayerEmpireSelected& choice, SceneObject& parent, Vec3 localPosition, Vec3 localScale,
    Quat localRotation) {
  const Ref<SOEmpire> empire = (*DictionarySOEmpiresLobby::Instance)[choice.empireIdSelectedToBattle];
  // An unknown empire id ends here, before anything has been created.
  if (!empire) return {};
  // The player's own record may be an old or damaged copy: what his empire cannot wear stands in its defaults.
  const WrapperEmpireCosmetics cosmetics = CheckedEmpireCosmetics(choice.wrapperEmpireCosmetics, *empire);

  // The index comes from the checked record, which takes over a captain only if it lies within the
  // empire's units.
  const Unit& unit = *empire->arraySOUnitCreateCost[cosmetics.indexUnitSelectedAsCaptain]->prefabUnit;
  SceneObject& figure = Instantiate(*unit.transformUnit3DVisual, {.parent = parent, .active = false});
  figure.SetLocalPosition(localPosition);
  figure.SetLocalScale(localScale);
  figure.SetLocalRotation(localRotation);
  // The copy is still inactive, so the search has to include inactive objects.
  if (const auto upgrades = figure.GetComponentInChildren<UnitVisualUpgradesController>(Search::WithInactive)) {
    upgrades->SetUnitVisualsToLevel(cosmetics.unitCaptainLevelIndex);
    upgrades->SetTeamColorFromHexagesimal(cosmetics.unitCaptainLevelIndex, cosmetics.empireCustomColor.value_or(""));
  }
  if (const auto references = figure.GetComponentInChildren<CosmeticEquipablesReferences>(Search::WithInactive)) {
    for (const Ref<SetupCosmeticEquipableOfObjectType>& slot : references->ListSetupCosmeticEquipableOfObjectType()) {
      slot->SetupAllCosmeticsFromWrapperEmpireCosmetic(cosmetics, cosmetics.unitCaptainLevelIndex);
    }
  }
  KeepOnlyTheFigure(figure);
  figure.SetActive(true);
  return figure;
}

void CreateDummyWithCosmeticsUnitsBuildings::KeepOnlyTheFigure(SceneObject& copy) {
  for (const Ref<Component>& component : copy.GetComponentsInChildren<Component>(Search::WithInactive)) {
    // Destroyed at once, because the caller activates the figure right afterwards.
    if (!BelongsOnAFigure(component)) DestroyImmediate(component);
  }
}

void CreateDummyWithCosmeticsUnitsBuildings::SetupTeamColorToChildRenderers(SceneObject& object,
                                                                            std::string_view colorHexagesimal) {
  const std::optional<Color> color = Color::FromHex(colorHexagesimal);
  if (!color) return;
  // Climbs from the object to the root: for C under B under A, the renderers of C, B and A take
  // the colour.
  for (Ref<SceneObject> holder = object; holder; holder = holder->Parent()) {
    for (const Ref<MeshRenderer>& renderer : holder->GetComponents<MeshRenderer>()) renderer->SetTeamColor(*color);
  }
}

}  // namespace varnokast
