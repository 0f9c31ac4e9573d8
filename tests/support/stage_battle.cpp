/*
 * Plays campaign stages as test battles and reads their results back. Both constructors hold the
 * battle's start back through `Waiting`, overwrite the lobby's selected stage, and only then join
 * seat 0 and run to the start, so the battle begins with the tiers already in place. The results
 * and the camera are reached through the `Instance` of game singletons.
 */
#include "support/stage_battle.h"

#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/data/so_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/outcome/battle_winner_campaing.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/world/camera/camera_movement.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

// The base class is built before a constructor's body runs, so the start has to be switched off
// here for the body to change the lobby first. Graphics are forced on when screenshots are wanted,
// as `Look` needs something to picture.
BattleOptions Waiting(BattleOptions options) {
  options.start = false;
  options.graphics = options.graphics || std::getenv("VARNOKAST_SCREENSHOTS") != nullptr;
  return options;
}

}  // namespace

std::vector<Ref<SOCampaingStage>> ShippedStages() {
  // The registry is part of the home scene, so its list is read as it is written.
  Content& content = Content::Current();
  const Node& campaigns = content.Library().Document("campaign/screens")["components"]["DictionarySOCampaing"];
  std::vector<Ref<SOCampaingStage>> stages;
  for (const Node& written : campaigns.Required("arraySoCampaing").Items()) {
    const std::optional<std::string> id = content.Library().Locate(written);
    if (!id) written.Fail("names no campaign");
    const SOCampaing& campaign = content.Load<SOCampaing>(*id);
    // Appending keeps the campaigns in their written order and each one's stages together.
    stages.insert(stages.end(), campaign.arraySoCampaingStages.begin(), campaign.arraySoCampaingStages.end());
  }
  return stages;
}

StageBattle::StageBattle(BattleOptions options) : TestBattle(Waiting(std::move(options))) {
  // One tier replaces the whole list.
  PlayerDataFromLobby::Instance->soCampaingStageSelected->arrayDifficultTiersConfiguration = {
      {.unitsCreationMultiplier = 0.75f, .timerCountDownMultiplier = 1.3f}};
  Join(0);
  RunToStart();
  // Set after `RunToStart`, so the longer step applies only to the battle itself.
  frameSeconds = 0.1f;
}

StageBattle::StageBattle(BattleOptions options, const std::string& stage, int tier)
    : TestBattle(Waiting(std::move(options))) {
  PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  const SOCampaingStage& tiers = Content::Current().Load<SOCampaingStage>(stage);
  // Only the two tier lists are copied; the selected stage keeps everything else it had.
  lobby.soCampaingStageSelected->arrayDifficultTiersConfiguration = tiers.arrayDifficultTiersConfiguration;
  lobby.soCampaingStageSelected->arrayRewardTiersConfiguration = tiers.arrayRewardTiersConfiguration;
  lobby.indexTierDifficultSelected = tier;
  Join(0);
  RunToStart();
  frameSeconds = 0.1f;
}

bool StageBattle::Decided() { return !BattleWinnerCampaing::Instance->CanNotifyBattleWinnerState(); }

// False also while the stage is undecided, so a loss is `Decided() && !Won()`.
bool StageBattle::Won() { return Decided() && PlayerDataFromBattleCampaing::Instance->playerWinnerStage; }

void StageBattle::Look(Vec3 place, const std::string& name) {
  if (!std::getenv("VARNOKAST_SCREENSHOTS")) return;
  CameraMovement::Instance->SetCameraPositionInmediatly(place);
  // At 0.1 seconds a frame this is about five frames for the view to follow the camera's jump.
  Run(0.5f);
  Screenshot(*this, name);
}

}  // namespace varnokast
