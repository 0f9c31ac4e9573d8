#pragma once

#include "game/battle_setup/players/player_objects.h"
#include "game/core/scriptable_event.h"
#include "game/core/scriptable_value.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/asset.h"

namespace varnokast {

class SOEmpire;
class SONatureMapData;

/// How hard one tier of a stage is, and whether the player has won it.
struct DifficultTierConfiguration {
  float unitsCreationMultiplier = 1;  ///< of scripted units and of the computer players' waves
  float timerCountDownMultiplier = 1;  ///< of wave start times and stage countdowns
  bool doneByPlayer = false;  ///< progress, never authored

  RECORD(DifficultTierConfiguration, (unitsCreationMultiplier, timerCountDownMultiplier))
};

/// What a first win of one tier earns.
struct RewardsTierConfiguration {
  int xp = 0;
  int softCurrencyQuantity = 0;

  RECORD(RewardsTierConfiguration, (xp, softCurrencyQuantity))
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

/// One line of a stage's objectives, ticked off by any of its channels.
class SOObjectiveCampaingStage : public Asset {
 public:
  uint8_t indexToShowVisibility = 0;  ///< the step of the stage at which the line appears
  LocalizedText localizedObjectiveDescription;
  std::vector<Ref<ScriptableEventEmpty>> arraySeThatCompleteObjective;
  /// What the stage has counted so far towards it, if it counts something: they fill the description's {0}, {1}…
  std::vector<Ref<ScriptableValueInt>> arraySvProgress;

  const std::string& ObjectiveDescription() const { return localizedObjectiveDescription.Get(); }
  /// With the figures so far, or with none counted yet before the stage is played.
  std::string DescriptionWithProgress(bool counted = true) const;

  AUTHORED(SOObjectiveCampaingStage, Asset,
           (indexToShowVisibility, localizedObjectiveDescription, arraySeThatCompleteObjective, arraySvProgress))
};

/// A battle against computer players, which the phone hosts.
class SOCampaingStage : public Asset {
 public:
  LocalizedText localizedCampaingStageName;
  LocalizedText localizedCampaingStageDescription;
  std::vector<WrapperBotCampaignStage> arrayWrapperBotCampaignStage;  ///< for seats 1, 2 and 3, in that order
  std::string sceneNameCampaingStage;  ///< loaded beside the battle's scenes, unless empty
  Ref<SONatureMapData> soNatureMapData;
  /// Stages of which some tier must be won before this one opens.
  std::vector<Ref<SOCampaingStage>> arraySOCampaingStageCompletedRequeriment;
  std::vector<Ref<SOObjectiveCampaingStage>> arraySoObjectivesCampaingStage;  ///< in the order they are shown
  std::vector<DifficultTierConfiguration> arrayDifficultTiersConfiguration;  ///< tier k at index k
  std::vector<RewardsTierConfiguration> arrayRewardTiersConfiguration;  ///< the reward of tier k at index k

  /// Its place in its campaign, given when the home scene numbers them.
  uint16_t Id = 0;

  const std::string& StageName() const { return localizedCampaingStageName.Get(); }
  const std::string& StageDescription() const { return localizedCampaingStageDescription.Get(); }

  uint8_t QuantityPlayersToStartGame() const { return static_cast<uint8_t>(arrayWrapperBotCampaignStage.size() + 1); }
  bool PlayerHaveAnyDifficultTierCompleted() const;
  /// Whether the stage is open: every stage it requires has some tier won.
  bool HaveAllRequeriments() const;

  AUTHORED(SOCampaingStage, Asset,
           (localizedCampaingStageName, localizedCampaingStageDescription, arrayWrapperBotCampaignStage,
            sceneNameCampaingStage, soNatureMapData, arraySOCampaingStageCompletedRequeriment,
            arraySoObjectivesCampaingStage, arrayDifficultTiersConfiguration, arrayRewardTiersConfiguration))
};

}  // namespace varnokast
