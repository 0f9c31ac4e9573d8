#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

/// Buttons that open the game's social pages. The addresses are settings, and one without an address is not shown.
class PanelSocialMedia : public PanelUI<PanelSocialMedia> {
 public:
  void OnButtonFacebook();
  void OnButtonWhatsap();
  void OnButtonDiscord();
  void OnButtonYoutube();

 private:
  void OnCreate() override;

  OrderedMap<std::string, Ref<SceneObject>> buttonsBySetting;

  AUTHORED(PanelSocialMedia, PanelUI,
           (buttonsBySetting, OnButtonFacebook, OnButtonWhatsap, OnButtonDiscord, OnButtonYoutube))
};

/// Draws the eye to its button every few seconds.
class ButtonDiscord : public Component {
 public:
  void OpenDiscord();

 private:
  void OnEnable() override { StartSequence(CouAnimate()); }
  void OnDisable() override { StopAllSequences(); }
  Sequence CouAnimate();

  AUTHORED(ButtonDiscord, Component, (OpenDiscord))
};

}  // namespace varnokast
