/*
 * Fills the card of one empire and carries out its buttons. Setup must come first, since the
 * buttons and the selected look read the empire it stores. Every button passes the same check,
 * which plays the sound and turns away an empire that cannot be chosen. The chosen id is kept in
 * the lobby data, not in the card, so cards find out whether they are selected by comparing ids.
 */
#include "game/shell/home/panel_empire_selection.h"

#include "game/battle_setup/empires/so_empire.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/core/panels/message_panels.h"
#include "game/progression/customization/panel_empire_customization.h"
#include "game/progression/tech_tree/manage_tech_tree_empire.h"
#include "game/progression/tech_tree/panel_tech_tree.h"
#include "game/progression/tech_tree/so_tech_tree_empire.h"
#include "game/shell/home/activate_main_screen_empire_selected.h"
#include "game/shell/home/panel_list_empires.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelEmpireSelection::Setup(const SOEmpire& empire) {
  soEmpire = empire;
  textEmpireName->SetPlainText(empire.empireName);
  textEmpireDescription->SetText(empire.localizedStringEmpireDescription);
  // Pictures are matched by position: the child at index 2 belongs to empire id 2, so reordering
  // the children changes which empire gets which picture.
  for (SceneObject* picture : picturesByEmpire->Children())
    picture->SetActive(picture->SiblingIndex() == empire.empireId);
  SetSelectedStatus();
  UpdateTechTreeProgress();
}

void PanelEmpireSelection::UpdateTechTreeProgress() {
  // Does nothing before the card has an empire or while it is inactive; the sequence itself relies
  // on the empire being there.
  if (soEmpire && GetObject().IsActive()) StartSequence(CouUpdateTechTreeProgress());
}

Sequence PanelEmpireSelection::CouUpdateTechTreeProgress() {
  // An empire without a tree counts toward 0.
  const float target = soEmpire->soTechTreeEmpire ? soEmpire->soTechTreeEmpire->GetTechTreeResearchProgress() : 0;
  const float previous = previousTechTreeResearchProgress;
  for (float elapsed = 0;; elapsed += Time::Delta()) {
    const float along = std::min(elapsed, 1.0f);
    // Elapsed seconds serve directly as the fraction of the way. Going from 0.2 to 0.6, half a
    // second gives 0.4, shown as 40%.
    const float shown = previous + (target - previous) * along;
    const int percent = RoundToInt(shown * 100);
    textTechTreeProgression->SetText(fmt::format("{}%", percent));
    sliderProgressionValue->SetValueWithoutNotice(shown);
    // The label follows the rounded number, so 0.996 already shows 100% and the label for a
    // finished tree.
    textButtonResearch->SetText(percent < 100 ? localizedStringResearch : localizedStringSee);
    // Tested after drawing, so the exact target is shown before the loop ends.
    if (along >= 1) break;
    co_await NextFrame();
  }
  // Stored once the count is complete, as the starting point of the next one.
  previousTechTreeResearchProgress = target;
}

bool PanelEmpireSelection::PressedWhileSelectable() const {
  if (!soEmpire->empireCanBeSelected) {
    CanvasSoundManager::Instance->PlaySoundWrong();
    PanelInformation::Instance->ShowInformation(localizedStringEmpireNoAvaible.Get());
    return false;
  }
  CanvasSoundManager::Instance->PlaySoundClick();
  return true;
}

void PanelEmpireSelection::ButtonOpenTechTree() {
  if (!PressedWhileSelectable()) return;
  ManageTechTreeEmpire::Instance->SetSOTechTreeEmpireToManage(const_cast<SOEmpire&>(*soEmpire));
  PanelTechTree::Instance->SetPanelEmpireSelectionToUpdateWhenBack(*this);
  PanelTechTree::Instance->OpenPanel();
}

void PanelEmpireSelection::ButtonCustomizeEmpire() {
  if (!PressedWhileSelectable()) return;
  PanelEmpireCustomization::Instance->Setup(const_cast<SOEmpire*>(soEmpire.Get()));
}

bool PanelEmpireSelection::IsShownAsSelected() const {
  // While the list insists on a choice no card counts as selected. Otherwise pressing the empire
  // already stored would be ignored, and that player has no back button.
  return soEmpire->empireId == PlayerDataFromLobby::SoEmpireIdSelectedToBattle() &&
         !PanelListEmpires::Instance->showEmpiresOnlyToSelect;
}

void PanelEmpireSelection::SetSelectedStatus() {
  const bool selected = IsShownAsSelected();
  imageButtonSelectEmpire->sprite = selected ? spriteButtonEmpireSelected : spriteButtonEmpireNormal;
  textButtonSelectEmpireToBattle->SetText(selected ? localizedStringEmpireSelected : localizedStringSelectEmpire);
}

void PanelEmpireSelection::ButtonSelectEmpire() {
  if (!PressedWhileSelectable()) return;
  if (IsShownAsSelected()) return;
  // Must come before the next two calls: the cards and the scenery both read the stored id.
  PlayerDataFromLobby::SetSoEmpireIdSelectedToBattle(soEmpire->empireId);
  PanelListEmpires::Instance->RefreshSelection();
  ActivateMainScreenEmpireSelected::Instance->ChangeSelectedEmpireInMainScreen();
  StartSequence(CouGoBack());
}

Sequence PanelEmpireSelection::CouGoBack() {
  constexpr float kTimeToSeeTheChoice = 0.075f;
  co_await Seconds(kTimeToSeeTheChoice);
  // Leaves by the same way as the back button, so the panel that opened the list comes back.
  PanelListEmpires::Instance->ButtonBack();
}

}  // namespace varnokast
