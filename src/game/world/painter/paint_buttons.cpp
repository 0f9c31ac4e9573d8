/*
 * Gives the palette's buttons their labels and their effect. A biome button changes the ground at
 * once and leaves its biome with `NaturePainterHandle` for the next save. Nature type buttons only
 * add to or remove from a shared static list, from which `GetRandomNatureResourceTypeToPaint`
 * picks while the brush paints. The terrain brush button just shows its name.
 */
#include "game/world/painter/paint_buttons.h"

#include "game/world/drawing/grid_map_nature_draw.h"
#include "game/world/nature/dictionary_so_wrapper_nature_resource_type_to_draw.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/painter/nature_painter_handle.h"
#include "game/world/painter/painter_categories.h"
#include "platform/localization/localized_text.h"
#include "platform/model/model.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ButtonBiomeType::Setup(const SOBiomeType& biome) {
  soBiomeType = biome;
  GetComponentInChildren<UiText>()->SetText(biome.biomeTypeName);
  ShowChosen();
}

void ButtonBiomeType::ShowChosen() {
  // Compares with the ground's actual biome and not with the last click, so the mark is right as
  // soon as the palette opens.
  GetObject().Find("Chosen")->SetActive(soBiomeType->natureBiomeType == GridmapNatureDecoration::Instance->Biome());
}

void ButtonBiomeType::OnSelectBiomeType() {
  GridmapNatureDecoration::Instance->SetMateriaNatureFloorUsingNatureBiomeType(soBiomeType->natureBiomeType);
  GridMapNatureDraw::Instance->ExecuteRebuildListsOfResourcesToDraw();
  NaturePainterHandle::Instance->actualSoBiomeType = soBiomeType;
  // After a change of biome the brush erases until a type is selected again.
  ButtonNatureResourceTypeToPaint::listNatureResourceTypesSelectedToPaint->clear();
  PunchScale(GetObject(), 0.1f, 0.15f, 3);
  // The siblings include this button, so the old mark goes and the new one appears in a single
  // pass. Terrain brush buttons share the parent, hence the test for the component.
  for (const SceneObject* button : GetObject().Parent()->Children()) {
    if (const Ref<ButtonBiomeType> biome = button->GetComponent<ButtonBiomeType>()) biome->ShowChosen();
  }
}

void ButtonBrushToPaintTerrainLayer::Setup(const SOBrushToPaintTerrainLayer& brush) {
  GetComponentInChildren<UiText>()->SetText(brush.layerName);
}

NatureResourceType ButtonNatureResourceTypeToPaint::GetRandomNatureResourceTypeToPaint() {
  const std::vector<NatureResourceType>& types = *listNatureResourceTypesSelectedToPaint;
  return types.empty() ? NatureResourceType::None : types[Rng().Range(0, static_cast<int>(types.size()))];
}

namespace {

/// A kind's name without the number that tells it from its kin: "WoodTaiga" of "WoodTaiga3".
std::string_view FamilyOf(NatureResourceType type) {
  const std::string_view name = EnumName(type);
  // Only digits at the end are cut. In "WoodTaiga3" the last other character is at index 8, so the
  // first 9 are kept; a name without a number stays whole.
  return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

}  // namespace

std::string ButtonNatureResourceTypeToPaint::ShortName(NatureResourceType type,
                                                       std::span<const NatureResourceType> palette) {
  const std::string_view family = FamilyOf(type);
  const std::string& name = LocalizedText(fmt::format("painter.kind_{}", family)).Get();
  // `place` counts from 1 along the palette and ignores the number in the enum's name: in a
  // palette of WoodTaiga2 and WoodTaiga5, the latter is number 2.
  int kin = 0;
  int place = 0;
  for (const NatureResourceType other : palette) {
    if (FamilyOf(other) != family) continue;
    ++kin;
    if (other == type) place = kin;
  }
  // A lone kind needs no number. A type that isn't in the palette, as with the default empty one,
  // has place 0 and gets the plain name too.
  return kin > 1 && place > 0 ? fmt::format("{} {}", name, place) : name;
}

void ButtonNatureResourceTypeToPaint::Setup(NatureResourceType type, std::span<const NatureResourceType> palette) {
  natureResourceType = type;
  GetComponentInChildren<UiText>()->SetText(ShortName(type, palette));
  // Without an entry or a model the button keeps its prefab's picture and is told by its label
  // alone.
  if (const auto* entry = DictionarySOWrapperNatureResourceTypeToDraw::Instance->Find(type)) {
    const Ref<Model>& model = entry->mesh->meshNatureResourceType;
    if (!model) return;
    UiImage& picture = *GetObject().Find("Picture")->GetComponent<UiImage>();
    picture.sprite = Sprite::OfModel(model);
    picture.teamColor = GridMapNatureDraw::Instance->RockColor();
  }
}

void ButtonNatureResourceTypeToPaint::Select() {
  listNatureResourceTypesSelectedToPaint->push_back(natureResourceType);
}

void ButtonNatureResourceTypeToPaint::Deselect() {
  std::vector<NatureResourceType>& types = *listNatureResourceTypesSelectedToPaint;
  // The type may be gone already, since the palette and the biome buttons clear the list on their
  // own; then nothing happens.
  if (const auto own = std::ranges::find(types, natureResourceType); own != types.end()) types.erase(own);
}

}  // namespace varnokast
