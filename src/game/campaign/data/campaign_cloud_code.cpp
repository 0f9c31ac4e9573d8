/*
 * Keeps the player's won campaign tiers in step between the services and the preferences. A load
 * pass first resends the wins still on the pending list, then fills every campaign either from the
 * services or from the preferences, as a stored flag decides, and raises an event when the
 * progress is in place. A new win is written to the pending list before it is sent, and leaves it
 * once the services have given an answer that a retry would not change. When a new player logs in,
 * the flag is set again and the list and the saved records are wiped.
 */
#include "game/campaign/data/campaign_cloud_code.h"

#include "game/account/records/cloud_replies.h"
#include "game/account/start_up/login_player.h"
#include "game/campaign/data/dictionary_so_campaing.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/online/client/cloud.h"
#include "platform/scene/preferences.h"

namespace varnokast {
namespace {

constexpr char kLoadFromCloudKey[] = "LoadDataCampaignFromCloudCode";
constexpr char kPendingKey[] = "PendingDoneDifficultTierCampaignStage";

/// The campaigns of the home scene: a load pass may outlive it, but the assets stay.
std::vector<Ref<SOCampaing>> Campaigns() {
  const Ref<DictionarySOCampaing> dictionary = DictionarySOCampaing::FindInstanceInScene();
  return dictionary ? dictionary->ArraySoCampaing() : std::vector<Ref<SOCampaing>>();
}

void LogMisfit(const std::string& misfit) {
  if (!misfit.empty()) LogWarning("LoadDataCampaign: {}; what does not fit counts as not done", misfit);
}

}  // namespace

// The fallback of 1 makes a missing key count as a request to fetch, so a fresh install starts
// from the services.
bool CampaignCloudCode::LoadDataCampaignFromCloudCode() { return Prefs().GetInt(kLoadFromCloudKey, 1) == 1; }

void CampaignCloudCode::SetLoadDataCampaignFromCloudCode(bool value) { Prefs().SetInt(kLoadFromCloudKey, value); }

std::vector<WrapperDoneDifficultTier> CampaignCloudCode::PendingDoneDifficultTiers() {
  // Text that does not parse as a list gives an empty one, so callers need no check of their own.
  return FromJson<std::vector<WrapperDoneDifficultTier>>(Prefs().GetString(kPendingKey))
      .value_or(std::vector<WrapperDoneDifficultTier>());
}

void CampaignCloudCode::SetPending(const std::vector<WrapperDoneDifficultTier>& pending) {
  if (pending.empty()) return Prefs().Delete(kPendingKey);
  Prefs().SetString(kPendingKey, ToJson(pending));
}

void CampaignCloudCode::OnEnable() {
  sePlayerDataFromServerLoaded->Subscribe({this, &CampaignCloudCode::OnPlayerDataFromServerLoaded});
  sePlayerLoginSuccess->Subscribe({this, &CampaignCloudCode::ForgetAnotherPlayersProgress});
}

void CampaignCloudCode::OnDisable() {
  sePlayerDataFromServerLoaded->UnsubscribeAllOf(this);
  sePlayerLoginSuccess->UnsubscribeAllOf(this);
}

void CampaignCloudCode::ForgetAnotherPlayersProgress() {
  if (!LoginPlayer::Instance->IsNewPlayer()) return;
  // Set before anything else, so that a run cut short here still fetches this player's progress next time.
  SetLoadDataCampaignFromCloudCode(true);
  // Wins left here would be resent by the next load pass, during the new player's session.
  SetPending({});
  for (const Ref<SOCampaing>& campaign : Campaigns()) {
    Prefs().Delete(campaign->PrefsKey());
    // The assets hold the won flags in memory too; without this, the next save would write the old
    // flags back.
    campaign->SetupValuesFromWrapper({});
  }
}

// LoadPass is static and takes the event by value, so it does not touch this object after it
// suspends.
void CampaignCloudCode::OnPlayerDataFromServerLoaded() { LoadPass(seCampaignProgressLoaded); }

Task<> CampaignCloudCode::LoadPass(Ref<ScriptableEventEmpty> seLoaded) {
  // Those that did not get through before go first, so that a fetch below already counts them.
  std::vector<WrapperDoneDifficultTier> pending = PendingDoneDifficultTiers();
  // The loop runs over a copy because std::erase changes the list. With A, B and C pending and no
  // final answer for B, C is still tried and only B is stored again.
  for (const WrapperDoneDifficultTier& tier : std::vector(pending)) {
    if (co_await Report(tier)) std::erase(pending, tier);
  }
  SetPending(pending);

  const std::vector<Ref<SOCampaing>> campaigns = Campaigns();
  if (!LoadDataCampaignFromCloudCode()) {
    for (const Ref<SOCampaing>& campaign : campaigns) LogMisfit(campaign->LoadDataCampaignPlayerPrefs());
    if (seLoaded) seLoaded->ExecuteEvent();
    co_return;
  }
  bool allFetched = true;
  for (const Ref<SOCampaing>& campaign : campaigns) {
    // Copied before the wait, so that the error below can name the campaign even if it is gone by
    // then.
    const int id = campaign->Id;
    try {
      const WrapperCampaing wrapper = co_await CallCloudModule<WrapperCampaing>(
          kVarnokastBackend, "GetDataCampaignId", CallArguments({Named("argCampaingId", id)}));
      // Leaves without raising the event or clearing the flag, so the next load fetches again.
      if (!campaign) co_return;
      LogMisfit(campaign->SetupValuesFromWrapper(wrapper));
      campaign->SaveDataCampaignPlayerPrefs();
    } catch (const ServiceError& error) {
      LogError("GetDataCampaignId {} Error {}", id, error.what());
      allFetched = false;
      // One failure does not stop the rest. If the second of three fetches fails, the first and
      // third are still applied and saved, the second comes from its saved record, and the flag
      // stays set.
      if (campaign) LogMisfit(campaign->LoadDataCampaignPlayerPrefs());
    }
  }
  // Only now: a fetch cut short is tried again at the next load.
  if (allFetched) SetLoadDataCampaignFromCloudCode(false);
  if (seLoaded) seLoaded->ExecuteEvent();
}

void CampaignCloudCode::DoneDifficultTierCampaignStageCloudCode() {
  const PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  const WrapperDoneDifficultTier tier{.argCampaignId = lobby.soCampaingSelectedByPlayer->Id,
                                      .argCampaignStageId = lobby.soCampaingStageSelected->Id,
                                      .argDifficultTierIndex = lobby.indexTierDifficultSelected};
  std::vector<WrapperDoneDifficultTier> pending = PendingDoneDifficultTiers();
  pending.push_back(tier);
  // Stored before the report starts, so a win survives a run that ends before the answer.
  SetPending(pending);
  ReportAndForget(tier);
}

Task<> CampaignCloudCode::ReportAndForget(WrapperDoneDifficultTier tier) {
  if (!co_await Report(tier)) co_return;
  // Read afresh after the wait, since other wins may have been added or removed in the meantime.
  std::vector<WrapperDoneDifficultTier> pending = PendingDoneDifficultTiers();
  if (const auto found = std::ranges::find(pending, tier); found != pending.end()) pending.erase(found);
  SetPending(pending);
}

Task<bool> CampaignCloudCode::Report(WrapperDoneDifficultTier tier) {
  try {
    // The content of the reply is only logged: any reply that arrives without a ServiceError
    // counts as accepted.
    const WrapperGenericResponse reply = co_await CallCloudModule<WrapperGenericResponse>(
        kVarnokastBackend, "DoneDifficultTierCampaignStage", ToNode(tier));
    Log("tmpWrapperGenericResponse : {}", ToJson(reply));
    co_return true;
  } catch (const ServiceError& error) {
    LogError("DoneDifficultTierCampaignStage Error {}", error.what());
    // A refusal would be refused again.
    co_return error.IsFinal();
  }
}

}  // namespace varnokast
