/*
 * Runs the screen of one empire's tree. Enabling it reads the chosen empire's name and opens the
 * first item's description, so the manager's tree has to be set up beforehand. While it is
 * enabled, a change of the tree's flags repaints the buttons and then the description that shows.
 * Centring is a sequence over several frames, heading for a scroll fraction worked out from the
 * sizes of content and view. A background component adds up the first finger's drag and puts the
 * descriptions away.
 */
#include "game/progression/tech_tree/panel_tech_tree.h"

#include "game/battle_setup/empires/so_empire.h"
#include "game/progression/tech_tree/button_tech_tree_item.h"
#include "game/progression/tech_tree/manage_tech_tree_empire.h"
#include "game/progression/tech_tree/tech_tree_descriptions.h"
#include "game/shell/home/panel_empire_selection.h"
#include "platform/input/touches.h"
#include "platform/ui/controls/ui_scroll.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelTechTree::OnEnable() {
  ManageTechTreeEmpire& manager = *ManageTechTreeEmpire::Instance;
  manager.onTechTreeChanged.Add({this, &PanelTechTree::OnTechTreeChanged});
  if (manager.soEmpireSelected) textEmpireName->SetPlainText(manager.soEmpireSelected->empireName);
  PanelContainerCurrenciesTechTree::Instance->OpenPanel();
  const std::vector<Ref<ButtonTechTreeItem>>& buttons = manager.Buttons();
  // The list is indexed by item id and a slot may be empty, so the first filled one is taken. With
  // none, the panel opens without a description.
  const auto first = std::ranges::find_if(buttons, [](const Ref<ButtonTechTreeItem>& button) { return bool(button); });
  if (first != buttons.end()) (*first)->OpenPanelTechTreeDescription();
}

void PanelTechTree::OnDisable() {
  // The manager may be gone before this panel is disabled, so its existence is checked before it
  // is reached.
  if (ManageTechTreeEmpire::SingletonExist()) {
    ManageTechTreeEmpire::Instance->onTechTreeChanged.Remove({this, &PanelTechTree::OnTechTreeChanged});
  }
}

void PanelTechTree::OnTechTreeChanged() {
  ManageTechTreeEmpire::Instance->RefreshStateAllButtonTechTree();
  // A selected button is not enough, because ButtonBack closes the descriptions without
  // deselecting it.
  if (const Ref<ButtonTechTreeItem>& selected = ButtonTechTreeItem::buttonSelected();
      selected && AnyPanelDescriptionShown()) {
    selected->Describe();
  }
}

void PanelTechTree::CenterScrollViewToRectTransform(const UiRect& rect) {
  glide.Stop();
  const UiRect& content = *scrollRect->content;
  // Subtracting the rectangle's minimum measures the point from the content's lower left corner:
  // with a minimum of (-500, -300), local (100, 0) becomes (600, 300).
  const Vec2 point = content.Mapping().ToLocal(rect.ScreenPosition()).value_or(Vec2()) - content.LocalRect().min;
  glide = StartSequence(LerpToScrollPositionCoroutine(
      ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*scrollRect, point), speedCenter));
}

Sequence PanelTechTree::LerpToScrollPositionCoroutine(Vec2 target, float speed) {
  const Vec2 start = scrollRect->Fraction();
  for (float along = 0; along < 1; along += speed * Time::Delta()) {
    // Fast at first and slow at the end: halfway through the time it has covered 0.75 of the way.
    // At a speed of 2.5 the glide lasts about 0.4 seconds.
    const float eased = 1 - (1 - along) * (1 - along);
    scrollRect->SetFraction(start + (target - start) * eased);
    co_await NextFrame();
  }
  // The loop ends without drawing the step at 1, so the exact target is set here.
  scrollRect->SetFraction(target);
}

void PanelTechTree::SetPanelEmpireSelectionToUpdateWhenBack(PanelEmpireSelection& card) {
  refPanelEmpireSelection = card;
}

void PanelTechTree::ButtonBack() {
  CloseAllPanelsDescription(ExcludePanelFromClose::None);
  PanelContainerCurrenciesTechTree::Instance->ClosePanel();
  ClosePanel();
  if (refPanelEmpireSelection) refPanelEmpireSelection->UpdateTechTreeProgress();
}

Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const UiScroll& scroll, Vec2 point) {
  const Vec2 content = scroll.content->Size();
  const Vec2 view = scroll.GetComponent<UiRect>()->Size();
  Vec2 position = scroll.Fraction();
  for (int axis = 0; axis < 2; ++axis) {
    const bool moves = axis == 0 ? scroll.horizontal : scroll.vertical;
    // An axis that does not scroll, or whose content fits the view, keeps its place; this also
    // keeps the divisor below above 0.
    if (moves && content[axis] > view[axis]) {
      // With content 2000 wide, a view of 800 and a point at 1000, this gives (1000 - 400) / 1200
      // = 0.5. A point at 200 would fall below 0 and is held at the edge.
      position[axis] = Clamp01((point[axis] - view[axis] * 0.5f) / (content[axis] - view[axis]));
    }
  }
  return position;
}

void TechTreeCloseAllPanels::OnPointerDown(const Pointer&) { CloseAll(); }

void TechTreeCloseAllPanels::CloseAll() {
  if (const Ref<ButtonTechTreeItem>& selected = ButtonTechTreeItem::buttonSelected(); selected) selected->Deselect();
  CloseAllPanelsDescription(ExcludePanelFromClose::None);
}

void TechTreeCloseAllPanels::OnUpdate() {
  constexpr float kDragThatCloses = 0.5f;
  const std::vector<Finger>& fingers = Touches::Current().Fingers();
  if (fingers.empty()) return;
  const Finger& finger = fingers.front();
  if (finger.wentDown) {
    actualStateButton = StatesButton::Pressed;
    previousMousePosition = finger.position;
    deltaMovement = 0;
  } else if (finger.wentUp) {
    actualStateButton = StatesButton::None;
  } else if (actualStateButton == StatesButton::Pressed) {
    // Each frame's distance is weighted by its duration: 20 units in a frame of 0.02 seconds add
    // 0.4, so a second such frame passes the limit.
    deltaMovement += Length(finger.position - previousMousePosition) * Time::Delta();
    previousMousePosition = finger.position;
    if (deltaMovement > kDragThatCloses) CloseAll();
  }
}

}  // namespace varnokast
