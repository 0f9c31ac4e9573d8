/*
 * Gives one toggle its sprite and group, and stores its place among its siblings as the pick.
 */
#include "game/account/profile/toggle_select_perfil_icon.h"

#include "game/account/profile/player_perfil_icon_select.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void ToggleSelectPerfilIcon::Setup(const Sprite& sprite, UiToggleGroup& group) {
  imagePerfilIcon->sprite = sprite;
  refToggle->SetGroup(group);
  // std::cmp_equal compares across signedness, so a stored -1 matches no toggle.
  if (std::cmp_equal(GetObject().SiblingIndex(), PlayerPerfilIconSelect::IconImageSelected())) refToggle->SetOn(true);
}

void ToggleSelectPerfilIcon::SelectToogle() {
  PlayerPerfilIconSelect::Instance->SetIconImageSelected(static_cast<int>(GetObject().SiblingIndex()));
}

}  // namespace varnokast
