/*
 * Passes the player's answer on to whoever opened the panel, through two listeners that each
 * opening replaces. The buttons are wired once, while the shared cancel event is heard only while
 * the panel is enabled.
 */
#include "game/buildings/placement/panel_confirm_creation_building.h"

#include "platform/ui/controls/ui_button.h"

namespace varnokast {

void PanelConfirmCreationBuilding::OnCreate() {
  buttonConfirmCreation->onClick.Add({this, &PanelConfirmCreationBuilding::Confirm});
  buttonCancelCreation->onClick.Add({this, &PanelConfirmCreationBuilding::Cancel});
}

void PanelConfirmCreationBuilding::OnEnable() {
  seBuildPlaceCancel->Subscribe({this, &PanelConfirmCreationBuilding::Cancel});
}
void PanelConfirmCreationBuilding::OnDisable() {
  seBuildPlaceCancel->Unsubscribe({this, &PanelConfirmCreationBuilding::Cancel});
}

void PanelConfirmCreationBuilding::Create(Listener<> onConfirm, Listener<> onCancel) {
  confirmAction = std::move(onConfirm);
  cancelAction = std::move(onCancel);
  // Comes after both listeners are stored, since enabling the panel lets the cancel event in.
  GetObject().SetActive(true);
}

void PanelConfirmCreationBuilding::EnableButtonConfirm() { buttonConfirmCreation->SetInteractable(true); }
void PanelConfirmCreationBuilding::DisableButtonConfirm() { buttonConfirmCreation->SetInteractable(false); }

void PanelConfirmCreationBuilding::Confirm() {
  confirmAction();
  // Raised whatever the action did, so it also follows a confirmation that placed nothing.
  seBuildPlaceConfirmed->ExecuteEvent();
}

void PanelConfirmCreationBuilding::Cancel() {
  cancelAction();
  // Closes the panel even if the listener doesn't; the one from BuildingPlacement may already have
  // done so.
  Close();
}

}  // namespace varnokast
