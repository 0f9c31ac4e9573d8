#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

class UiImage;
class UiText;

/// The player's badge on the home screen.
class PanelMiniPlayerPerfil : public PanelUI<PanelMiniPlayerPerfil> {
 public:
  void SetupPlayerNickName();
  void SetupPlayerSpritePerfilIcon(int index);
  void ButtonOpenPanelPlayerPerfil();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<UiImage> playerPerfilIcon;
  Ref<UiText> refTextPlayerName;
  Ref<ScriptableEventInt> sePlayerPerfilIconChanged;

  AUTHORED(PanelMiniPlayerPerfil, PanelUI,
           (playerPerfilIcon, refTextPlayerName, sePlayerPerfilIconChanged, SetupPlayerNickName,
            ButtonOpenPanelPlayerPerfil))
};

}  // namespace varnokast
