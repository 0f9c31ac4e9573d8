#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"

namespace varnokast {

/// One won tier on its way to the services.
struct WrapperDoneDifficultTier {
  int argCampaignId = 0;
  uint16_t argCampaignStageId = 0;
  int argDifficultTierIndex = 0;

  bool operator==(const WrapperDoneDifficultTier&) const = default;
  RECORD(WrapperDoneDifficultTier, (argCampaignId, argCampaignStageId, argDifficultTierIndex))
};

/// Loads the campaign progress once a run: from the services after an install or for a player new to this phone, and
/// from the preferences otherwise. It reports each newly won tier, and reports again at the next load those that did
/// not get through.
class CampaignCloudCode : public Singleton<CampaignCloudCode> {
 public:
  /// Whether the next load pass fetches from the services.
  static bool LoadDataCampaignFromCloudCode();
  static void SetLoadDataCampaignFromCloudCode(bool value);
  /// Those not yet accepted by the services, oldest first.
  static std::vector<WrapperDoneDifficultTier> PendingDoneDifficultTiers();

  void OnPlayerDataFromServerLoaded();
  /// Reports the tier selected in the lobby's record as won.
  void DoneDifficultTierCampaignStageCloudCode();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ForgetAnotherPlayersProgress();

  static Task<> LoadPass(Ref<ScriptableEventEmpty> seLoaded);
  /// True once the services have answered, whatever they said.
  static Task<bool> Report(WrapperDoneDifficultTier tier);
  static Task<> ReportAndForget(WrapperDoneDifficultTier tier);
  static void SetPending(const std::vector<WrapperDoneDifficultTier>& pending);

  Ref<ScriptableEventEmpty> sePlayerDataFromServerLoaded;
  Ref<ScriptableEventEmpty> sePlayerLoginSuccess;
  /// Raised when a load pass has put the progress in place.
  Ref<ScriptableEventEmpty> seCampaignProgressLoaded;

  AUTHORED(CampaignCloudCode, Singleton,
           (sePlayerDataFromServerLoaded, sePlayerLoginSuccess, seCampaignProgressLoaded, OnPlayerDataFromServerLoaded))
};

}  // namespace varnokast
