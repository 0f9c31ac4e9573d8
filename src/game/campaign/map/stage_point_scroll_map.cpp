/*
 * Ties a map point to its stage: setup shows a banner for each tier won, and selecting passes the
 * stage to the camera target, the lobby record and the description panel.
 */
#include "game/campaign/map/stage_point_scroll_map.h"

#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/map_screen/panel_stage_description.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/tween/tween.h"

namespace varnokast {

void StagePointScrollMap::SetupCampaingBotLevel(SOCampaingStage& stage) {
  soCampaingStage = stage;
  GetObject().SetLayer(Layer::Named("Ground"));
  const std::vector<DifficultTierConfiguration>& tiers = stage.arrayDifficultTiersConfiguration;
  for (size_t tier = 0; tier < arrayBannersTierDifficultDoneByPlayer.size(); ++tier) {
    SceneObject& banner = *arrayBannersTierDifficultDoneByPlayer[tier];
    // With three banners and two tiers, banner 2 fails the size test before the tiers are read,
    // and is hidden.
    banner.SetActive(tier < tiers.size() && tiers[tier].doneByPlayer);
    // CouShowBanners grows the active ones from nought to 0.09, one after another.
    banner.SetLocalScale(Vec3(0));
  }
  StartSequence(CouShowBanners());
}

Sequence StagePointScrollMap::CouShowBanners() {
  co_await Seconds(1.5f);
  for (const Ref<SceneObject>& banner : arrayBannersTierDifficultDoneByPlayer) {
    if (!banner->IsActive()) continue;
    co_await ScaleTo(*banner, Vec3(0.09f), 0.15f);
    co_await PunchScale(*banner, 0.025f, 0.1f, 10, 1);
  }
}

void StagePointScrollMap::Select() {
  if (!soCampaingStage->HaveAllRequeriments()) return;
  svActualCameraPositionTarget->SetValue(GetObject().Position() + Vec3(0.15f, 0, 0));
  PlayerDataFromLobby::Instance->soCampaingStageSelected = soCampaingStage;
  PanelStageDescription::Instance->SetupSoCampaingBotLevel(*soCampaingStage);
}

// Clears the one field that all points share, whichever point is asked.
void StagePointScrollMap::Deselect() { PlayerDataFromLobby::Instance->soCampaingStageSelected = {}; }

}  // namespace varnokast
