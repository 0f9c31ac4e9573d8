/*
 * Builds the painter's category row at start and sends each choice to the palette container. Every
 * button keeps the category it was set up with, and its select method passes that on. All the
 * toggles join one group, whichever kind of category they stand for.
 */
#include "game/world/painter/category_buttons.h"

#include "game/world/painter/container_buttons_to_paint.h"
#include "game/world/painter/nature_painter_handle.h"
#include "game/world/painter/painter_categories.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

// Shared by the three button classes, whose categories are different types that each have a
// `categoryName`.
void SetupCategoryButton(const Component& button, const LocalizedText& name, UiToggleGroup& group) {
  button.GetComponentInChildren<UiText>()->SetText(name);
  button.GetComponent<UiToggle>()->SetGroup(group);
}

}  // namespace

void ButtonBiomeTypeCategory::Setup(const SOBiomeTypeCategory& category, UiToggleGroup& group) {
  soBiomeTypeCategory = category;
  SetupCategoryButton(*this, category.categoryName, group);
}

void ButtonBiomeTypeCategory::OnSelectBiomeTypeCategory() {
  // Biome types have a fill method of their own, while nature and building categories go through
  // overloads of `Fill`.
  ContainerButtonsToPaint::Instance->FillBiomeTypes(*soBiomeTypeCategory);
}

void ButtonNaturePainterCategory::Setup(const SONaturePainterCategory& category, UiToggleGroup& group) {
  soNaturePainterCategory = category;
  SetupCategoryButton(*this, category.categoryName, group);
}

void ButtonNaturePainterCategory::OnSelectPainterCategory() {
  ContainerButtonsToPaint::Instance->Fill(*soNaturePainterCategory);
}

void ButtonBuildingPainterCategory::Setup(const SOBuildingPainterCategory& category, UiToggleGroup& group) {
  soBuildingPainterCategory = category;
  SetupCategoryButton(*this, category.categoryName, group);
}

void ButtonBuildingPainterCategory::OnSelectPainterCategory() {
  ContainerButtonsToPaint::Instance->Fill(*soBuildingPainterCategory);
}

void ContainerButtonsNaturePainterCategory::OnStart() {
  std::vector<Ref<UiToggle>> made;
  // Generic over prefab and category, as the three pairs of types share only the shape of `Setup`.
  // `made` collects the toggles in the order of the row.
  const auto addButtons = [&](const auto& prefab, const auto& categories) {
    for (const auto& category : categories) {
      auto& button = Instantiate(prefab, {.parent = transformContainerButtonsNaturePainterCategory});
      button.Setup(*category, *toggleGroup);
      // The type of `button` depends on the lambda's parameters, so the `template` keyword is
      // needed for the call to parse.
      made.push_back(button.template GetComponent<UiToggle>());
    }
  };
  const NaturePainterHandle& painter = *NaturePainterHandle::Instance;
  addButtons(prefabButtonBiomeTypeCategory, painter.arraySoBiomeTypeCategories);
  // The index where nature buttons begin: after three biome buttons it is 3, so `made[3]` is
  // switched on. Without nature categories that is the first building button, and without either
  // nothing is switched on.
  const size_t firstNature = made.size();
  addButtons(prefabButtonNaturePainterCategory, painter.arraySoNaturePainterCategories);
  addButtons(prefabButtonBuildingPainterCategory, painter.arraySoBuildingPainterCategory);
  // Opens on the first kinds of nature, so that the palette is never empty. Nothing is chosen to paint yet.
  if (firstNature < made.size()) made[firstNature]->SetOn(true);
}

}  // namespace varnokast
