#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

class UiImage;
class UiSlider;
class UiText;

/// The player's badge on the home screen.
class PanelMiniPlayerPerfil : public PanelUI<PanelMiniPlayerPerfil> {
 public:
  void SetupPlayerNickName();
  void SetupPlayerSpritePerfilIcon(int index);
  void ButtonOpenPanelPlayerPerfil();
  /// Shows the ranked rating once it has been read, and hides it for a player without one.
  void OnPlayerEloLoaded();
  void SetPlayerElo();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<UiImage> playerPerfilIcon;
  Ref<UiText> refTextPlayerName;
  Ref<ScriptableEventInt> sePlayerPerfilIconChanged;
  Ref<SceneObject> EloSection;
  /// 0 unranked, then bronze to diamond.
  std::vector<Ref<SceneObject>> arrayPlayerEloLogos;
  Ref<UiText> textPlayerElo;
  Ref<UiSlider> sliderPlayerElo;

  AUTHORED(PanelMiniPlayerPerfil, PanelUI,
           (playerPerfilIcon, refTextPlayerName, sePlayerPerfilIconChanged, EloSection, arrayPlayerEloLogos,
            textPlayerElo, sliderPlayerElo, SetupPlayerNickName, ButtonOpenPanelPlayerPerfil, OnPlayerEloLoaded))
};

}  // namespace varnokast
