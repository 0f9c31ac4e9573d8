/*
 * Redraws the profile panel each time it is enabled: the edit button, the icon from the cloud
 * data, the icon toggles and the name. The toggles are built from the sprites of
 * PlayerPerfilIconSelect, and a pick comes back as an event to OnSpritePerfilIconChanged.
 */
#include "game/account/profile/panel_player_perfil.h"

#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/account/profile/panel_player_nickname_change.h"
#include "game/account/profile/player_perfil_icon_select.h"
#include "game/account/profile/toggle_select_perfil_icon.h"
#include "platform/online/client/authentication.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelPlayerPerfil::OnEnable() {
  EnableButtonEditPlayerNickName();
  OnSpritePerfilIconChanged(PlayerCloudDataManager::Instance->PlayerProfileIconIndex());
  CreateAllToggleSelectPerfilIcon();
  SetupPlayerNickName();
}

void PanelPlayerPerfil::SetupPlayerNickName() {
  textPlayerNickName->SetPlainText(Authentication::Current().PlayerName());
}

void PanelPlayerPerfil::EnableButtonEditPlayerNickName() {
  goButtonEditPlayerNickName->SetActive(!PlayerCloudDataManager::Instance->PlayerNickNameChanged());
}

void PanelPlayerPerfil::OnSpritePerfilIconChanged(int index) {
  imagePlayerPerfilIcon->sprite = PlayerPerfilIconSelect::Instance->IconAt(index);
}

void PanelPlayerPerfil::ButtonEditPlayerNickname() { PanelPlayerNicknameChange::Instance->OpenPanel(); }

void PanelPlayerPerfil::CreateAllToggleSelectPerfilIcon() {
  // The old toggles must go at once: the loop ends only when no child is left, and a new toggle
  // takes its index from its place among the children.
  SceneObject& container = *transformContainerToggleSelectPerfilIcon;
  while (!container.Children().empty()) DestroyImmediate(container.Children().back());
  // Created in list order, so the third sprite's toggle gets sibling index 2, its index in the
  // list.
  for (const Sprite& icon : PlayerPerfilIconSelect::Instance->arraySpritesPerfilIcons) {
    Instantiate(prefabToggleSelectPerfilIcon, {.parent = container}).Setup(icon, *toggleGroup);
  }
}

}  // namespace varnokast
