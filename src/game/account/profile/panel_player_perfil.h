/*
 * Declares the profile panel, which shows the name and icon, offers the icons to pick from and
 * opens the nickname panel. It redraws itself on enabling, while icon changes reach it through an
 * event.
 */
#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

class ToggleSelectPerfilIcon;
class UiImage;
class UiText;
class UiToggleGroup;

/// The player's name and icon, with the icons to pick from.
class PanelPlayerPerfil : public PanelUI<PanelPlayerPerfil> {
 public:
  void SetupPlayerNickName();
  /// A nickname can be registered only once.
  void EnableButtonEditPlayerNickName();
  // An index without an icon shows the first one, through IconAt.
  void OnSpritePerfilIconChanged(int index);
  void ButtonEditPlayerNickname();

 private:
  void OnCreate() override {
    // Subscribed on creation rather than in OnEnable, which would subscribe again at each
    // enabling.
    sePlayerPerfilIconChanged->Subscribe({this, &PanelPlayerPerfil::OnSpritePerfilIconChanged});
  }
  void OnEnable() override;
  void CreateAllToggleSelectPerfilIcon();

  Ref<SceneObject> goButtonEditPlayerNickName;
  Ref<UiImage> imagePlayerPerfilIcon;
  Ref<UiText> textPlayerNickName;
  Ref<ToggleSelectPerfilIcon> prefabToggleSelectPerfilIcon;
  Ref<UiToggleGroup> toggleGroup;
  // Loses all its children when the toggles are rebuilt, so keep nothing else under it.
  Ref<SceneObject> transformContainerToggleSelectPerfilIcon;
  Ref<ScriptableEventInt> sePlayerPerfilIconChanged;

  AUTHORED(PanelPlayerPerfil, PanelUI,
           (goButtonEditPlayerNickName, imagePlayerPerfilIcon, textPlayerNickName, prefabToggleSelectPerfilIcon,
            toggleGroup, transformContainerToggleSelectPerfilIcon, sePlayerPerfilIconChanged, ButtonEditPlayerNickname))
};

}  // namespace varnokast
