/*
 * Keeps the picked icon's index in the preferences and finds its sprite; a new pick is stored
 * before it is announced.
 */
#include "game/account/profile/player_perfil_icon_select.h"

#include "platform/scene/preferences.h"

namespace varnokast {
namespace {

constexpr char kIconKey[] = "IconImageSelected";

}  // namespace

const Sprite& PlayerPerfilIconSelect::IconAt(int index) const {
  // With 5 icons, index 7 becomes 0; with none, at() throws.
  return arraySpritesPerfilIcons.at(index >= 0 && index < std::ssize(arraySpritesPerfilIcons) ? index : 0);
}

int PlayerPerfilIconSelect::IconImageSelected() { return Prefs().GetInt(kIconKey); }

void PlayerPerfilIconSelect::SetIconImageSelected(int index) {
  Prefs().SetInt(kIconKey, index);
  sePlayerPerfilIconChanged->ExecuteEvent(index);
}

}  // namespace varnokast
