/*
 * Swaps the home screen for the empire list, naming itself as the panel to return to.
 */
#include "game/shell/home/panel_home.h"

#include "game/shell/home/panel_list_empires.h"

namespace varnokast {

void PanelHome::ButtonEmpires() {
  PanelListEmpires::Instance->OpenPanelEnableButtonsSelectEmpire();
  PanelListEmpires::Instance->SetOpenThisFrom(*this);
  ClosePanel();
}

}  // namespace varnokast
