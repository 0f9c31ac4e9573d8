#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/ui/pointer/pointer_handler.h"

namespace varnokast {

class PanelEmpireSelection;
class UiScroll;
class UiText;

/// The tree of one empire, on a canvas that scrolls and glides to centre the item that is pressed.
class PanelTechTree : public PanelUI<PanelTechTree> {
 public:
  Ref<UiScroll> scrollRect;
  Ref<UiText> textEmpireName;
  float speedCenter = 2.5f;  ///< of the glide, in glides a second
  Ref<PanelEmpireSelection> refPanelEmpireSelection;  ///< the card to bring up to date on the way back

  /// Stops any glide and starts one that centres the rectangle.
  void CenterScrollViewToRectTransform(const UiRect& rect);
  void ButtonBack();
  void SetPanelEmpireSelectionToUpdateWhenBack(PanelEmpireSelection& card);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTechTreeChanged();
  Sequence LerpToScrollPositionCoroutine(Vec2 target, float speed);

  SequenceHandle glide;

  AUTHORED(PanelTechTree, PanelUI, (scrollRect, textEmpireName, speedCenter, ButtonBack))
};

/// The balances over the tree.
class PanelContainerCurrenciesTechTree : public PanelUI<PanelContainerCurrenciesTechTree> {
  AUTHORED(PanelContainerCurrenciesTechTree, PanelUI, ())
};

/// The canvas's background: a press on it, or a drag across the canvas, puts the descriptions away.
class TechTreeCloseAllPanels : public Component, public PointerHandler {
 public:
  enum class StatesButton { None = 0, Pressed = 1 };

  void OnPointerDown(const Pointer&) override;

 private:
  void OnUpdate() override;
  static void CloseAll();

  StatesButton actualStateButton = StatesButton::None;
  float deltaMovement = 0;
  Vec2 previousMousePosition;

  AUTHORED(TechTreeCloseAllPanels, Component, ())
};

/// Where a scroll view must stand to centre a point of its content.
struct ScrollViewFocusFunctions {
  /// `point` is measured from the content's lower left corner, in points.
  static Vec2 CalculateFocusedScrollPosition(const UiScroll& scroll, Vec2 point);
};

}  // namespace varnokast
