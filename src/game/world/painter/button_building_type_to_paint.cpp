/*
 * Tells a tap, a hold and a drag apart with one press state. A press starts as `Pressed`; a hold
 * ends it with `None`, and a move turns it into `Exit`. Leaving the button or lifting the finger
 * then reads the state and resets it, so one press starts at most one placement.
 */
#include "game/world/painter/button_building_type_to_paint.h"

#include "game/buildings/catalogue/dictionary_so_building_type.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/world/painter/build_painter_placement.h"
#include "game/world/painter/panel_building_painter_description.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

// How long a finger must rest before the description opens.
constexpr float kDescriptionSeconds = 0.25f;

}  // namespace

void ButtonBuildingTypeToPaint::Setup(const SOBuildingType& type) {
  soBuildingCreateCost = DictionarySOBuildingType::Instance->GetSOBuildingCreateCost(0, type);
  GetComponentInChildren<UiText>()->SetText(soBuildingCreateCost->prefabBuilding->soBuilding->localizedBuildName);
  GetObject().Find("Picture")->GetComponent<UiImage>()->sprite = soBuildingCreateCost->icon;
}

void ButtonBuildingTypeToPaint::OnPointerDown(const Pointer&) {
  timeButtonPressed = 0;
  pressState = ButtonPressState::Pressed;
}

void ButtonBuildingTypeToPaint::OnUpdate() {
  if (pressState != ButtonPressState::Pressed) return;
  timeButtonPressed += Time::Delta();
  if (timeButtonPressed < kDescriptionSeconds) return;
  // Ends the press, so that lifting or dragging after the description has opened places nothing.
  pressState = ButtonPressState::None;
  PanelBuildingPainterDescription::Instance->Show(*soBuildingCreateCost->prefabBuilding->soBuilding);
}

void ButtonBuildingTypeToPaint::OnPointerMove(const Pointer&) {
  // After a hold the state is `None`, so moving the finger does not close the description.
  if (pressState != ButtonPressState::Pressed) return;
  pressState = ButtonPressState::Exit;
  PanelBuildingPainterDescription::Instance->CloseIfShown();
}

void ButtonBuildingTypeToPaint::OnPointerExit(const Pointer&) {
  // `Pressed` and `Exit` both start the drag. The reset keeps the later release from placing a
  // second template.
  if (std::exchange(pressState, ButtonPressState::None) == ButtonPressState::None) return;
  BuildPainterPlacement::Instance->CreateBuildingTemplateWithFreeMovement(*soBuildingCreateCost);
}

void ButtonBuildingTypeToPaint::OnPointerUp(const Pointer& pointer) {
  // A finger that moved but never left the button is in `Exit`, so its release places nothing.
  if (std::exchange(pressState, ButtonPressState::None) == ButtonPressState::Pressed && !pointer.cancelled) {
    BuildPainterPlacement::Instance->CreateBuildingTemplateInScreenCenter(*soBuildingCreateCost);
  }
  PanelBuildingPainterDescription::Instance->CloseIfShown();
}

}  // namespace varnokast
