/*
 * Fills the painter's button container for one category at a time. Each fill clears the old
 * buttons, then instantiates one prefab per entry of the category under the shared parent and
 * hands it that entry through `Setup`. Clearing also empties the static list of selected nature
 * types that the brush draws from, so a selection doesn't carry over from one category to the
 * next.
 */
#include "game/world/painter/container_buttons_to_paint.h"

#include "game/buildings/catalogue/so_building_type.h"
#include "game/world/painter/button_building_type_to_paint.h"
#include "game/world/painter/paint_buttons.h"
#include "game/world/painter/painter_categories.h"
#include "platform/ui/controls/ui_scroll.h"

namespace varnokast {

void ContainerButtonsToPaint::Clear() {
  for (SceneObject* button : transformContainerButtonsToPaint->Children()) Destroy(button);
  GetComponent<UiScroll>()->SetFraction({0, 1});
  // The list is static and outlives the buttons: a destroyed button would otherwise leave its type
  // on the brush with nothing left to switch it off.
  ButtonNatureResourceTypeToPaint::listNatureResourceTypesSelectedToPaint->clear();
}

void ContainerButtonsToPaint::FillBiomeTypes(const SOBiomeTypeCategory& category) {
  Clear();
  for (const Ref<SOBiomeType>& biome : category.arraySoBiomeTypes) {
    Instantiate(prefabButtonBiomeType, {.parent = transformContainerButtonsToPaint}).Setup(*biome);
  }
  for (const Ref<SOBrushToPaintTerrainLayer>& brush : category.arraySOBrushToPaintTerrainLayer) {
    Instantiate(prefabButtonBrushToPaintTerrainLayer, {.parent = transformContainerButtonsToPaint}).Setup(*brush);
  }
}

void ContainerButtonsToPaint::Fill(const SONaturePainterCategory& category) {
  Clear();
  for (const NatureResourceType type : category.arrayNatureResourceTypesOfCategory) {
    // Each button gets the whole category too, so that it can number itself among the kinds that
    // share its name.
    Instantiate(prefabButtonNatureResourceTypeToPaint, {.parent = transformContainerButtonsToPaint})
        .Setup(type, category.arrayNatureResourceTypesOfCategory);
  }
}

void ContainerButtonsToPaint::Fill(const SOBuildingPainterCategory& category) {
  Clear();
  for (const Ref<SOBuildingType>& type : category.arrayBuildingTypesOfCategory) {
    Instantiate(prefabButtonBuildingTypeToPaint, {.parent = transformContainerButtonsToPaint}).Setup(*type);
  }
}

}  // namespace varnokast
