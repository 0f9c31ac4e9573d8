#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class PanelCampaingSelection;
class UiScroll;

/// The campaigns, each with how far the player has got in it.
class PanelListCampaings : public PanelUI<PanelListCampaings> {
 public:
  /// Shows the campaign map in place of the home scenery, or the reverse.
  void CampaignSelected() { ShowMapView(true); }
  void CampaignDeselected() { ShowMapView(false); }
  void ButtonBack();

 private:
  void OnEnable() override { StartSequence(CreatePanelsImpireSelection()); }
  Sequence CreatePanelsImpireSelection();
  void ShowMapView(bool map);

  Ref<PanelCampaingSelection> prefabPanelCampaingSelection;
  Ref<UiScroll> scrollViewContainerCampaing;
  Ref<SceneObject> transformContainer;
  Ref<SceneObject> goCameraMainScreen;
  Ref<SceneObject> goCameraScrollMap;

  AUTHORED(PanelListCampaings, PanelUI,
           (prefabPanelCampaingSelection, scrollViewContainerCampaing, transformContainer, goCameraMainScreen,
            goCameraScrollMap, ButtonBack, CampaignSelected, CampaignDeselected))
};

}  // namespace varnokast
