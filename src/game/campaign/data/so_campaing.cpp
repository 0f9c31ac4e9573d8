/*
 * Answers questions about campaign progress and moves it between the tiers' won flags and a record
 * that is stored as JSON in the preferences. Records are matched to stages and tiers by index
 * alone, so the order of both lists is part of the saved format. Loading overwrites every flag of
 * the campaign, whatever state the record is in.
 */
#include "game/campaign/data/so_campaing.h"

#include <fmt/args.h>
#include <fmt/core.h>

#include "platform/scene/preferences.h"

namespace varnokast {

std::string SOObjectiveCampaingStage::DescriptionWithProgress(bool counted) const {
  fmt::dynamic_format_arg_store<fmt::format_context> figures;
  // Each channel gives one figure, and a null one gives 0, so the places do not shift: the second
  // channel always fills {1}.
  for (const Ref<ScriptableValueInt>& progress : arraySvProgress)
    figures.push_back(counted && progress ? progress->Value() : 0);
  return fmt::vformat(ObjectiveDescription(), figures);
}

bool SOCampaingStage::PlayerHaveAnyDifficultTierCompleted() const {
  // A stage without tiers gives false, so a stage that requires it stays closed.
  return std::ranges::any_of(arrayDifficultTiersConfiguration,
                             [](const DifficultTierConfiguration& tier) { return tier.doneByPlayer; });
}

bool SOCampaingStage::HaveAllRequeriments() const {
  // With no requirements this is true, so such a stage is open from the start.
  return std::ranges::all_of(arraySOCampaingStageCompletedRequeriment, [](const Ref<SOCampaingStage>& stage) {
    return stage->PlayerHaveAnyDifficultTierCompleted();
  });
}

float SOCampaing::GetPlayerProgressionInCampaing() const {
  float count = 0;
  float done = 0;
  for (const Ref<SOCampaingStage>& stage : arraySoCampaingStages) {
    for (const DifficultTierConfiguration& tier : stage->arrayDifficultTiersConfiguration) {
      count += 1;
      if (tier.doneByPlayer) done += 1;
    }
  }
  // Two stages of three tiers each with two tiers won give 2 / 6, about 0.33. A campaign without
  // tiers gives 0 instead of a division by zero.
  return count == 0 ? 0 : done / count;
}

bool SOCampaing::GetIfCampaignIsComplete() const {
  return std::ranges::all_of(arraySoCampaingStages, [](const Ref<SOCampaingStage>& stage) {
    return std::ranges::all_of(stage->arrayDifficultTiersConfiguration,
                               [](const DifficultTierConfiguration& tier) { return tier.doneByPlayer; });
  });
}

WrapperCampaing SOCampaing::BuildWrapper() const {
  WrapperCampaing wrapper;
  for (const Ref<SOCampaingStage>& stage : arraySoCampaingStages) {
    // Even a stage without tiers gets an entry, which keeps the index of each later entry equal to
    // that of its stage.
    WrapperCampaingStage& entry = wrapper.arrayCampaignStages.emplace_back();
    for (const DifficultTierConfiguration& tier : stage->arrayDifficultTiersConfiguration) {
      entry.arrayDoneByPlayer.push_back(tier.doneByPlayer);
    }
    for (const RewardsTierConfiguration& reward : stage->arrayRewardTiersConfiguration) {
      entry.arrayXp.push_back(reward.xp);
      entry.arraySoftCurrencyReward.push_back(reward.softCurrencyQuantity);
    }
    for (const Ref<SOCampaingStage>& required : stage->arraySOCampaingStageCompletedRequeriment) {
      entry.arraySoCampaignStageIdCompletedRequeriment.push_back(required->Id);
    }
  }
  return wrapper;
}

std::string SOCampaing::BuildJSONToSaveData() const { return ToJson(BuildWrapper()); }

std::string SOCampaing::SetupValuesFromWrapper(const WrapperCampaing& wrapper) {
  std::string misfit;
  const size_t entries = wrapper.arrayCampaignStages.size();
  if (entries > arraySoCampaingStages.size()) {
    misfit =
        fmt::format("{} stages in the record of campaign {}, which has {}", entries, Id, arraySoCampaingStages.size());
  }
  for (size_t index = 0; index < arraySoCampaingStages.size(); ++index) {
    std::vector<DifficultTierConfiguration>& tiers = arraySoCampaingStages[index]->arrayDifficultTiersConfiguration;
    // Named here rather than built inside the choice below, so that flags can refer to either list
    // without a copy.
    const std::vector<bool> none;
    const std::vector<bool>& flags = index < entries ? wrapper.arrayCampaignStages[index].arrayDoneByPlayer : none;
    // Only the first misfit is kept. A stage with three tiers and the flags {true} ends as won,
    // not won, not won, and the message tells of 1 against 3. Stages with no entry at all are
    // cleared without a message.
    if (index < entries && flags.size() < tiers.size() && misfit.empty()) {
      misfit = fmt::format("{} tiers in the record of stage {} of campaign {}, which has {}", flags.size(), index, Id,
                           tiers.size());
    }
    // What the record does not say is not won.
    for (size_t tier = 0; tier < tiers.size(); ++tier) tiers[tier].doneByPlayer = tier < flags.size() && flags[tier];
  }
  return misfit;
}

// Depends on Id, so the campaigns must be numbered before a record is saved, loaded or deleted.
std::string SOCampaing::PrefsKey() const { return fmt::format("DataCampaignId{}", Id); }

void SOCampaing::SaveDataCampaignPlayerPrefs() const { Prefs().SetString(PrefsKey(), BuildJSONToSaveData()); }

std::string SOCampaing::LoadDataCampaignPlayerPrefs() {
  const std::string text = Prefs().GetString(PrefsKey());
  const std::optional<WrapperCampaing> wrapper = text.empty() ? std::nullopt : FromJson<WrapperCampaing>(text);
  if (!wrapper) {
    // The asset may still hold flags from earlier, so they are cleared for an absent record as
    // well as for an unreadable one; only the latter returns a message.
    SetupValuesFromWrapper({});
    return text.empty() ? std::string() : fmt::format("The record of campaign {} cannot be read", Id);
  }
  return SetupValuesFromWrapper(*wrapper);
}

}  // namespace varnokast
