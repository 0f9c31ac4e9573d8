/*
 * Numbers the campaigns and their stages by their place in the lists, and creates or closes the
 * map of the open campaign. The numbers name the saved records and go to the services, so
 * reordering a list ties existing progress to other campaigns or stages.
 */
#include "game/campaign/data/dictionary_so_campaing.h"

#include "game/campaign/map/scroll_map_campaing.h"

namespace varnokast {

void DictionarySOCampaing::Number(std::span<const Ref<SOCampaing>> campaigns) {
  for (size_t campaign = 0; campaign < campaigns.size(); ++campaign) {
    campaigns[campaign]->Id = static_cast<int>(campaign);
    const std::vector<Ref<SOCampaingStage>>& stages = campaigns[campaign]->arraySoCampaingStages;
    if (stages.size() > kMostStages) {
      LogError("Campaign {} has {} stages, and only the first {} are numbered", campaign, stages.size(), kMostStages);
    }
    // With 300 stages, the first 255 get the ids 0 to 254 and the rest keep the Id they had.
    for (size_t stage = 0; stage < std::min(stages.size(), kMostStages); ++stage) {
      stages[stage]->Id = static_cast<uint16_t>(stage);
    }
  }
}

void DictionarySOCampaing::CreateScrollMapCampaing(SOCampaing& campaign) {
  const Ref<ScrollMapCampaing>& prefab = campaign.prefabScrollMapCampaing;
  if (!prefab) return LogWarning("The campaign {} has no map", campaign.Id);
  lastPrefabScrollMapCampaing =
      Instantiate(prefab, {.parent = transformContainer, .position = prefab->GetObject().Position()});
}

void DictionarySOCampaing::DestroyScrollMap() {
  if (lastPrefabScrollMapCampaing) lastPrefabScrollMapCampaing->CloseAndDestroyScrollMap();
}

}  // namespace varnokast
