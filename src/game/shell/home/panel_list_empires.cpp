/*
 * Builds the cards on the first opening and reuses them afterwards. Later openings still set
 * whether empires can be selected and redraw the chosen state, since both may have changed. Going
 * back hands over to whichever panel was named as the opener.
 */
#include "game/shell/home/panel_list_empires.h"

#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/campaign/map_screen/panel_scroll_map_view.h"
#include "game/shell/home/panel_empire_selection.h"
#include "platform/ui/controls/ui_scroll.h"

namespace varnokast {

void PanelListEmpires::Open(bool canSelect) {
  OpenPanel();
  if (listPanelEmpireSelectionsCreated.empty()) {
    for (const Ref<SOEmpire>& empire : DictionarySOEmpiresLobby::Instance->arraySOEmpires) {
      PanelEmpireSelection& card = Instantiate(prefabPanelEmpireSelection, {.parent = transformContainer});
      card.Setup(*empire);
      listPanelEmpireSelectionsCreated.push_back(card);
    }
    // Done only after building; later openings leave the scroll position alone.
    scrollRectEmpiresList->SetFraction({0, 0});
  }
  for (const Ref<PanelEmpireSelection>& card : listPanelEmpireSelectionsCreated)
    card->EnableButtonToSelectEmpire(canSelect);
  RefreshSelection();
}

void PanelListEmpires::RefreshSelection() {
  for (const Ref<PanelEmpireSelection>& card : listPanelEmpireSelectionsCreated) card->SetSelectedStatus();
}

void PanelListEmpires::SetOpenThisFromCampaignScrollMapView() { SetOpenThisFrom(*PanelScrollMapView::Instance); }

void PanelListEmpires::ButtonBack() {
  // An opener must have been set by now. The cards also come here after a choice.
  openThisFrom->OpenPanel();
  ClosePanel();
}

}  // namespace varnokast
