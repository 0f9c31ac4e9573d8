#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class UiSlider;
class UiText;

// Panels that others open and close; they do nothing of their own.

class PanelNetworkConnectionError : public PanelUI<PanelNetworkConnectionError> {
  AUTHORED(PanelNetworkConnectionError, PanelUI, ())
};

class PanelPlayerInfo : public PanelUI<PanelPlayerInfo> {
  AUTHORED(PanelPlayerInfo, PanelUI, ())
};

class PanelTienda : public PanelUI<PanelTienda> {
  AUTHORED(PanelTienda, PanelUI, ())
};

class PanelUnits : public PanelUI<PanelUnits> {
  AUTHORED(PanelUnits, PanelUI, ())
};

class PanelUnitWindowInfo : public PanelUI<PanelUnitWindowInfo> {
  AUTHORED(PanelUnitWindowInfo, PanelUI, ())
};

/// The experience and rating that a battle brought, for whoever fills it in.
class PanelEndOfBattleLobby : public PanelUI<PanelEndOfBattleLobby> {
 public:
  Ref<UiSlider> sliderXPProgression;
  Ref<UiSlider> sliderELOPorgression;
  Ref<UiText> textXPGained;
  Ref<UiText> textELOGained;
  Ref<UiText> textCurrentLevel;
  Ref<UiText> textNextLevel;

 private:
  void OnEnable() override { StartSequence(CouWaitFrame()); }
  Sequence CouWaitFrame() { co_await NextFrame(); }

  AUTHORED(PanelEndOfBattleLobby, PanelUI,
           (sliderXPProgression, sliderELOPorgression, textXPGained, textELOGained, textCurrentLevel, textNextLevel))
};

}  // namespace varnokast
