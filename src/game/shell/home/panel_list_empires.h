#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class PanelEmpireSelection;
class UiScroll;

/// One card for each playable empire.
class PanelListEmpires : public PanelUI<PanelListEmpires> {
 public:
  /// The player must pick one: there is no way back. Cleared when the list closes.
  bool showEmpiresOnlyToSelect = false;

  void OpenPanelEnableButtonsSelectEmpire() { Open(true); }
  void OpenPanelDisableButtonsSelectEmpire() { Open(false); }
  /// The panel that the back button returns to.
  void SetOpenThisFrom(Panel& panel) { openThisFrom = panel; }
  void SetOpenThisFromCampaignScrollMapView();
  void RefreshSelection();
  void ButtonBack();

 private:
  void OnEnable() override { goButtonBack->SetActive(!showEmpiresOnlyToSelect); }
  void OnDisable() override { showEmpiresOnlyToSelect = false; }
  void Open(bool canSelect);

  Ref<PanelEmpireSelection> prefabPanelEmpireSelection;
  Ref<SceneObject> transformContainer;
  Ref<SceneObject> goButtonBack;
  Ref<UiScroll> scrollRectEmpiresList;

  Ref<Panel> openThisFrom;
  std::vector<Ref<PanelEmpireSelection>> listPanelEmpireSelectionsCreated;

  AUTHORED(PanelListEmpires, PanelUI,
           (prefabPanelEmpireSelection, transformContainer, goButtonBack, scrollRectEmpiresList, ButtonBack))
};

}  // namespace varnokast
