#pragma once

#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/data/wrapper_campaing.h"

namespace varnokast {

class ScrollMapCampaing;

/// Stages that are played in turn, all with one empire.
class SOCampaing : public Asset {
 public:
  LocalizedText localizedCampaignName;
  LocalizedText localizedCampaignDescription;
  bool avaible = false;  ///< whether the list lets the player open it
  Ref<SOEmpire> soPlayerEmpireToPlayCampaign;
  Ref<ScrollMapCampaing> prefabScrollMapCampaing;
  std::vector<Ref<SOCampaingStage>> arraySoCampaingStages;

  /// Its place in the home scene's list of campaigns.
  int Id = 0;

  const std::string& CampaingName() const { return localizedCampaignName.Get(); }
  const std::string& CampaingDescription() const { return localizedCampaignDescription.Get(); }

  /// Won tiers over all tiers, of every stage.
  float GetPlayerProgressionInCampaing() const;
  /// Every tier of every stage won.
  bool GetIfCampaignIsComplete() const;

  WrapperCampaing BuildWrapper() const;
  std::string BuildJSONToSaveData() const;
  /// Copies the won flags of a record into the tiers. Whatever the record does not say, or says in a shape that does
  /// not fit the campaign, counts as not won. Returns what did not fit, or nothing.
  std::string SetupValuesFromWrapper(const WrapperCampaing& wrapper);
  void SaveDataCampaignPlayerPrefs() const;
  /// An absent record is a campaign not started. Returns what did not fit, or nothing.
  std::string LoadDataCampaignPlayerPrefs();

  /// "DataCampaignId{0}" with the campaign's id.
  std::string PrefsKey() const;

  AUTHORED(SOCampaing, Asset,
           (localizedCampaignName, localizedCampaignDescription, avaible, soPlayerEmpireToPlayCampaign,
            prefabScrollMapCampaing, arraySoCampaingStages))
};

}  // namespace varnokast
