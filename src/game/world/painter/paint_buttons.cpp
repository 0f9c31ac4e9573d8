#include "game/world/painter/paint_buttons.h"

#include "game/world/drawing/grid_map_nature_draw.h"
#include "game/world/nature/dictionary_so_wrapper_nature_resource_type_to_draw.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/painter/nature_painter_handle.h"
#include "game/world/painter/painter_categories.h"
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
  GetObject().Find("Chosen")->SetActive(soBiomeType->natureBiomeType == GridmapNatureDecoration::Instance->Biome());
}

void ButtonBiomeType::OnSelectBiomeType() {
  GridmapNatureDecoration::Instance->SetMateriaNatureFloorUsingNatureBiomeType(soBiomeType->natureBiomeType);
  GridMapNatureDraw::Instance->ExecuteRebuildListsOfResourcesToDraw();
  NaturePainterHandle::Instance->actualSoBiomeType = soBiomeType;
  ButtonNatureResourceTypeToPaint::listNatureResourceTypesSelectedToPaint->clear();
  PunchScale(GetObject(), 0.1f, 0.15f, 3);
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

void ButtonNatureResourceTypeToPaint::Setup(NatureResourceType type) {
  natureResourceType = type;
  GetComponentInChildren<UiText>()->SetPlainText(std::string(EnumName(type)));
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
  if (const auto own = std::ranges::find(types, natureResourceType); own != types.end()) types.erase(own);
}

}  // namespace varnokast
