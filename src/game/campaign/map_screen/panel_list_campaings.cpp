/*
 * Makes a card for each campaign and switches between the home view and the map view.
 */
#include "game/campaign/map_screen/panel_list_campaings.h"

#include "game/campaign/data/dictionary_so_campaing.h"
#include "game/campaign/map_screen/panel_campaing_selection.h"
#include "game/shell/home/camera_setup_scroll_map_main_screen.h"
#include "game/social/matchmaking/panel_select_play_mode.h"
#include "platform/ui/controls/ui_scroll.h"

namespace varnokast {

Sequence PanelListCampaings::CreatePanelsImpireSelection() {
  // The cards are made while the container is empty; enabling the panel again reuses them.
  if (transformContainer->Children().empty()) {
    for (const Ref<SOCampaing>& campaign : DictionarySOCampaing::Instance->ArraySoCampaing()) {
      Instantiate(prefabPanelCampaingSelection, {.parent = transformContainer}).Setup(*campaign);
    }
  }
  // The scroll comes two frames later, so that it meets a list that already holds the new cards.
  co_await NextFrame();
  co_await NextFrame();
  scrollViewContainerCampaing->ScrollToTop();
}

void PanelListCampaings::ShowMapView(bool map) {
  CameraSetupScrollMapMainScreen::Show(*goCameraMainScreen, *goCameraScrollMap, map);
}

void PanelListCampaings::ButtonBack() {
  CampaignDeselected();
  ClosePanel();
  PanelSelectPlayMode::Instance->OpenPanel();
}

}  // namespace varnokast
