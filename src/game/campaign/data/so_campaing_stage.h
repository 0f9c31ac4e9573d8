#pragma once

#include "game/battle_setup/players/player_objects.h"
#include "platform/scene/asset.h"

namespace varnokast {

class SOEmpire;
class SONatureMapData;

struct DifficultTierConfiguration {
  float unitsCreationMultiplier = 1;
  float timerCountDownMultiplier = 1;
  bool doneByPlayer = false;

  RECORD(DifficultTierConfiguration, (unitsCreationMultiplier, timerCountDownMultiplier))
};

/// One computer player of a stage.
struct WrapperBotCampaignStage {
  Ref<SOEmpire> soEmpireBot;
  std::string playerBotIdLogin;
  PlayerIdCountOwnerAction playerBotIdCount = PlayerIdCountOwnerAction::Player1;
  std::vector<std::string> arrayPlayerIdLoginAllies;
  bool localPlayerIsAlly = false;

  RECORD(WrapperBotCampaignStage,
         (soEmpireBot, playerBotIdLogin, playerBotIdCount, arrayPlayerIdLoginAllies, localPlayerIsAlly))
};

/// A battle against computer players, which the phone hosts.
class SOCampaingStage : public Asset {
 public:
  std::vector<WrapperBotCampaignStage> arrayWrapperBotCampaignStage;  ///< for seats 1, 2 and 3, in that order
  std::string sceneNameCampaingStage;  ///< loaded beside the battle's scenes, unless empty
  Ref<SONatureMapData> soNatureMapData;
  std::vector<DifficultTierConfiguration> arrayDifficultTiersConfiguration;

  uint8_t QuantityPlayersToStartGame() const { return static_cast<uint8_t>(arrayWrapperBotCampaignStage.size() + 1); }

  AUTHORED(SOCampaingStage, Asset,
           (arrayWrapperBotCampaignStage, sceneNameCampaingStage, soNatureMapData, arrayDifficultTiersConfiguration))
};

}  // namespace varnokast
