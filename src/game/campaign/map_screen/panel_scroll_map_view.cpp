/*
 * Moves the zoom slider by a fixed step and leads from the map to the empires or back to the
 * campaigns.
 */
#include "game/campaign/map_screen/panel_scroll_map_view.h"

#include "game/campaign/data/dictionary_so_campaing.h"
#include "game/campaign/map_screen/panel_list_campaings.h"
#include "game/campaign/map_screen/panel_stage_description.h"
#include "game/shell/home/panel_list_empires.h"
#include "platform/ui/controls/ui_slider.h"

namespace varnokast {

// Zooming in lowers the slider: from 0.5, a press with the default step gives 0.4.
void PanelScrollMapView::ButtonAddZoom() { sliderZoom->SetValue(sliderZoom->Value() - zoomRatio); }

void PanelScrollMapView::ButtonRemoveZoom() { sliderZoom->SetValue(sliderZoom->Value() + zoomRatio); }

void PanelScrollMapView::ButtonOpenPanelListEmpires() {
  PanelListEmpires::Instance->OpenPanelEnableButtonsSelectEmpire();
  PanelListEmpires::Instance->SetOpenThisFromCampaignScrollMapView();
}

void PanelScrollMapView::ButtonBack() {
  ClosePanel();
  PanelListCampaings::Instance->OpenPanel();
  PanelListCampaings::Instance->CampaignDeselected();
  // The map goes with the view, and so does the description of a stage on it.
  DictionarySOCampaing::Instance->DestroyScrollMap();
  PanelStageDescription::Instance->CloseIfShown();
}

}  // namespace varnokast
