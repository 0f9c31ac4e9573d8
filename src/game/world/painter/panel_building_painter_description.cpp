/*
 * Puts a building's localized name and description into the panel's two texts, then opens it, so
 * it never opens with the previous building's words.
 */
#include "game/world/painter/panel_building_painter_description.h"

#include "game/buildings/catalogue/so_building.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelBuildingPainterDescription::Show(const SOBuilding& building) {
  textBuildingName->SetText(building.localizedBuildName);
  textBuildingDescription->SetText(building.localizedBuildDescription);
  OpenPanel();
}

}  // namespace varnokast
