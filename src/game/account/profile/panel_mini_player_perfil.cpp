/*
 * Shows the player's icon, name and ranked rating in a small panel. Enabling it subscribes to icon
 * changes and draws the icon and the name at once. The rating is drawn by OnPlayerEloLoaded, which
 * OnEnable calls only if UserEloInfo has finished its read, and which takes its numbers from
 * there.
 */
#include "game/account/profile/panel_mini_player_perfil.h"

#include "game/account/leaderboards/panel_my_rank_info.h"
#include "game/account/leaderboards/user_elo_info.h"
#include "game/account/profile/panel_player_perfil.h"
#include "game/account/profile/player_perfil_icon_select.h"
#include "platform/online/client/authentication.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelMiniPlayerPerfil::OnEnable() {
  sePlayerPerfilIconChanged->Subscribe({this, &PanelMiniPlayerPerfil::SetupPlayerSpritePerfilIcon});
  // The event tells only of later changes, so the stored pick has to be drawn here.
  SetupPlayerSpritePerfilIcon(PlayerPerfilIconSelect::IconImageSelected());
  SetupPlayerNickName();
  // The home screen shows this panel only once its loading is over, which may be after the rating came.
  if (UserEloInfo::Instance && UserEloInfo::Instance->EloLoaded()) OnPlayerEloLoaded();
}

void PanelMiniPlayerPerfil::OnDisable() {
  sePlayerPerfilIconChanged->Unsubscribe({this, &PanelMiniPlayerPerfil::SetupPlayerSpritePerfilIcon});
}

void PanelMiniPlayerPerfil::SetupPlayerNickName() {
  // This is the name as the sign-in service holds it, whereas PanelMyRankInfo shows it without its
  // numbers.
  refTextPlayerName->SetPlainText(Authentication::Current().PlayerName());
}

void PanelMiniPlayerPerfil::SetupPlayerSpritePerfilIcon(int index) {
  playerPerfilIcon->sprite = PlayerPerfilIconSelect::Instance->IconAt(index);
}

void PanelMiniPlayerPerfil::OnPlayerEloLoaded() {
  const UserEloInfo& elo = *UserEloInfo::Instance;
  // Zero points stand for no rating: a missing board entry, a negative score and a score below 1
  // all end up as 0 in UserEloInfo.
  EloSection->SetActive(elo.PlayerCurrentEloPoints() != 0);
  if (elo.PlayerCurrentEloPoints() == 0) return;
  if (!arrayPlayerEloLogos.empty()) SetPlayerElo();
  textPlayerElo->SetPlainText(fmt::format("{} / {}", elo.PlayerCurrentEloPoints(), elo.EloPointsRequieredNextLevel()));
  // The bar covers the current tier only: gold runs from 1500 to 2250, so 1875 points fill half of
  // it.
  sliderPlayerElo->SetRange(static_cast<float>(elo.EloPointsRequieredPreviousLevel()),
                            static_cast<float>(elo.EloPointsRequieredNextLevel()));
  sliderPlayerElo->SetValueWithoutNotice(static_cast<float>(elo.PlayerCurrentEloPoints()));
}

void PanelMiniPlayerPerfil::SetPlayerElo() {
  // Switch all logos off first, so that at most the current tier's stays lit.
  for (const Ref<SceneObject>& logo : arrayPlayerEloLogos) logo->SetActive(false);
  const size_t logo = TierBadge(UserEloInfo::Instance->PlayerEloString());
  // The logos follow TierBadge's order, 0 for unranked to 4 for diamond; a shorter list leaves the
  // missing tiers without a logo.
  if (logo < arrayPlayerEloLogos.size()) arrayPlayerEloLogos[logo]->SetActive(true);
}

void PanelMiniPlayerPerfil::ButtonOpenPanelPlayerPerfil() { PanelPlayerPerfil::Instance->OpenPanel(); }

}  // namespace varnokast
