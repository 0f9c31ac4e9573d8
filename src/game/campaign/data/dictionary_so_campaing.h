#pragma once

#include "game/campaign/data/so_campaing.h"
#include "game/core/singleton.h"

namespace varnokast {

class ScrollMapCampaing;

/// Every campaign of the game, in order, numbered as they stand; and the map of the one that is open.
class DictionarySOCampaing : public Singleton<DictionarySOCampaing> {
 public:
  /// Stage ids are bytes on the way into a battle.
  static constexpr size_t kMostStages = 255;

  const std::vector<Ref<SOCampaing>>& ArraySoCampaing() const { return arraySoCampaing; }
  SOCampaing& operator[](uint16_t campaignId) const { return *arraySoCampaing.at(campaignId); }

  void CreateScrollMapCampaing(SOCampaing& campaign);
  void DestroyScrollMap();

  /// Gives each campaign its place in the list, and each stage its place in its campaign.
  static void Number(std::span<const Ref<SOCampaing>> campaigns);

 private:
  void OnCreate() override { Number(arraySoCampaing); }

  std::vector<Ref<SOCampaing>> arraySoCampaing;
  Ref<SceneObject> transformContainer;
  Ref<ScrollMapCampaing> lastPrefabScrollMapCampaing;

  AUTHORED(DictionarySOCampaing, Singleton, (arraySoCampaing, transformContainer, DestroyScrollMap))
};

}  // namespace varnokast
