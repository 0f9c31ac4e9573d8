#include "game/account/profile/panel_mini_player_perfil.h"

#include "game/account/profile/panel_player_perfil.h"
#include "game/account/profile/player_perfil_icon_select.h"
#include "platform/online/client/authentication.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelMiniPlayerPerfil::OnEnable() {
  sePlayerPerfilIconChanged->Subscribe({this, &PanelMiniPlayerPerfil::SetupPlayerSpritePerfilIcon});
  SetupPlayerSpritePerfilIcon(PlayerPerfilIconSelect::IconImageSelected());
  SetupPlayerNickName();
}

void PanelMiniPlayerPerfil::OnDisable() {
  sePlayerPerfilIconChanged->Unsubscribe({this, &PanelMiniPlayerPerfil::SetupPlayerSpritePerfilIcon});
}

void PanelMiniPlayerPerfil::SetupPlayerNickName() {
  refTextPlayerName->SetPlainText(Authentication::Current().PlayerName());
}

void PanelMiniPlayerPerfil::SetupPlayerSpritePerfilIcon(int index) {
  playerPerfilIcon->sprite = PlayerPerfilIconSelect::Instance->IconAt(index);
}

void PanelMiniPlayerPerfil::ButtonOpenPanelPlayerPerfil() { PanelPlayerPerfil::Instance->OpenPanel(); }

}  // namespace varnokast
