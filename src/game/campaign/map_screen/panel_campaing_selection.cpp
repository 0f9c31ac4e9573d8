/*
 * Fills a campaign's card with its texts, progress and looks, and opens its map on a press. Setup
 * stores the campaign first, because the other methods read it from the member. A press on one
 * that is not available just shows a notice; otherwise the choice is recorded, the map is created
 * and its view takes the place of the list.
 */
#include "game/campaign/map_screen/panel_campaing_selection.h"

#include "game/battle_setup/empires/so_empire.h"
#include "game/campaign/data/dictionary_so_campaing.h"
#include "game/campaign/map_screen/panel_list_campaings.h"
#include "game/campaign/map_screen/panel_scroll_map_view.h"
#include "game/core/panels/message_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

std::string PanelCampaingSelection::ProgressionText(float progression) {
  // 0.126 gives "13%", and 0.996 already gives "100%".
  return fmt::format("{}%", RoundToInt(progression * 100));
}

void PanelCampaingSelection::Setup(SOCampaing& argSoCampaing) {
  soCampaing = argSoCampaing;
  SetupTexts();
  const float progression = argSoCampaing.GetPlayerProgressionInCampaing();
  textTechTreeProgression->SetText(ProgressionText(progression));
  // The slider only displays here, so its listeners are not told of the change.
  sliderProgressionValue->SetValueWithoutNotice(progression);
  ShowLooks();
}

void PanelCampaingSelection::ShowLooks() {
  if (picturesByEmpire) {
    const Ref<SOEmpire>& people = soCampaing->soPlayerEmpireToPlayCampaign;
    // A campaign without an empire falls back to picture 0.
    const size_t empire = people ? static_cast<size_t>(people->empireId) : 0;
    // The order of the children matters: child i is the picture for the empire whose id is i.
    for (SceneObject* picture : picturesByEmpire->Children()) picture->SetActive(picture->SiblingIndex() == empire);
  }
  // One that is not open yet says so, and its button still tells why.
  const bool open = soCampaing->avaible;
  for (const auto& [part, shown] :
       {std::pair{goButtonOpenScrollMap, open}, {goProgress, open}, {goButtonClosed, !open}, {goClosedVeil, !open}}) {
    if (part) part->SetActive(shown);
  }
}

void PanelCampaingSelection::SetupTexts() {
  textCampaingName->SetText(soCampaing->CampaingName());
  textCampaingDescription->SetText(soCampaing->CampaingDescription());
}

void PanelCampaingSelection::ButtonOpenScrollMap() {
  if (!soCampaing->avaible) {
    PanelInformation::Instance->ShowInformation(localizedStringNotAvailableYet.Format(Setting("discordUrl")));
    return;
  }
  PlayerDataFromLobby::Instance->soCampaingSelectedByPlayer = soCampaing;
  DictionarySOCampaing::Instance->CreateScrollMapCampaing(*soCampaing);
  PanelScrollMapView::Instance->OpenPanel();
  PanelListCampaings::Instance->CampaignSelected();
  PanelListCampaings::Instance->ClosePanel();
}

}  // namespace varnokast
