#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class PanelHome : public PanelUI<PanelHome> {
  AUTHORED(PanelHome, PanelUI, ())
};

}  // namespace varnokast
