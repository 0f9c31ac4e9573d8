/*
 * Keeps two kinds of ad ready through the AdMediation component and passes the outcome of a
 * showing to those who asked for it. OnKept subscribes to the provider's notices and then starts
 * it; OnStarted asks for the first loads, a failed load is asked for again after a wait, and the
 * end of a showing asks for the next ad. The outcomes of a rewarded ad meet in Decide, while the
 * interstitial has no callbacks here and is just loaded again.
 */
#include "game/account/ads/ads_manager.h"

#include "game/core/log_configurable.h"
#include "platform/scene/scenes.h"

namespace varnokast {

// The cast goes from Component to the interface; a component that does not implement AdMediation
// throws std::bad_cast here.
AdMediation& AdsManager::Provider() const { return dynamic_cast<AdMediation&>(*refAdMediation); }

void AdsManager::OnKept() {
  AdMediation& ads = Provider();
  ads.onStarted.Add({this, &AdsManager::OnStarted});
  ads.rewardedAd.onLoaded.Add({this, [this] {
                                 retryAttemptRewardAd = 0;
                                 Log("OnRewardAdLoadedEvent = rewarded ad");
                               }});
  // The count goes up before it is used, so the first failure waits RetryDelay(1), 2 seconds, and
  // the third 8. A successful load sets it back to 0.
  ads.rewardedAd.onLoadFailed.Add(
      {this, [this](const std::string&) { StartSequence(CouLoadAfter(RetryDelay(++retryAttemptRewardAd), false)); }});
  ads.rewardedAd.onRewardEarned.Add({this, [this] { Decide(true); }});
  ads.rewardedAd.onClosed.Add({this, [this] { Decide(false); }});
  ads.rewardedAd.onOpenFailed.Add({this, [this] { Decide(false); }});
  ads.rewardedInterstitial.onLoaded.Add({this, [this] { retryAttemptRewardInterstitialAd = 0; }});
  ads.rewardedInterstitial.onLoadFailed.Add({this, [this](const std::string&) {
                                               StartSequence(
                                                   CouLoadAfter(RetryDelay(++retryAttemptRewardInterstitialAd), true));
                                             }});
  ads.rewardedInterstitial.onClosed.Add({this, [this] { LoadRewardedInterstitial(); }});
  ads.rewardedInterstitial.onOpenFailed.Add({this, [this] { LoadRewardedInterstitial(); }});
  Scenes().onSceneLoaded.Add({this, &AdsManager::OnSceneLoaded});

  // The dialog in the game's colours: its browns, its parchment text and its green buttons, as the service takes them.
  const auto html = [](std::string_view colour) { return *Color::FromHex(colour); };
  // The listeners above come first, so that no notice of the start is missed. html dereferences
  // its result unchecked, so each literal must be one that Color::FromHex accepts.
  ads.Start({.titleBackground = html("#523A2BFF"),
             .titleText = html("#DDC6ABFF"),
             .contentBackground = html("#423422FF"),
             .contentText = html("#DDC6ABFF"),
             .buttonBackground = html("#7D9723FF"),
             .buttonText = html("#DDC6ABFF"),
             .userAgreementUrl = Setting("makerSiteUrl") + "/UserAgreement",
             .privacyPolicyUrl = Setting("makerSiteUrl") + "/privacy-policy"});
}

// After a failed start no load is asked for, but the flag is set and the event raised all the
// same: they say that the start has ended, not that it succeeded.
void AdsManager::OnStarted(bool success, const std::string& error) {
  if (success) {
    LoadRewardAd();
    LoadRewardedInterstitial();
  }
  sdkInitialized = true;
  if (seAdsInitialized) seAdsInitialized->ExecuteEvent();
  Log("OnSdkInitializedEvent Success : {} Error: {}", success, error);
}

void AdsManager::OnSceneLoaded(Scene& scene) {
  // A lobby loaded after the start hears the event again, since OnStarted may have raised it
  // before the scene was there. One loaded earlier is left to OnStarted.
  if (scene.Name() != "LobbyScene" || !sdkInitialized) return;
  if (seAdsInitialized) seAdsInitialized->ExecuteEvent();
  LogConfigurable::LogClientSide("sdkInitialized already initialized", true);
}

void AdsManager::ShowRewardAd(Listener<> argRewardAdClaimed, Listener<> argRewardCancel) {
  OnRewardAdClaimed.Add(std::move(argRewardAdClaimed));
  OnRewardAdCancel.Add(std::move(argRewardCancel));
  Provider().ShowRewardedAd();
}

void AdsManager::Decide(bool earned) {
  // A later notice of the same showing finds no one to tell.
  const Event<> claimed = OnRewardAdClaimed;
  const Event<> cancelled = OnRewardAdCancel;
  // Both lists are emptied before anyone is told, so a listener that asks for another ad from its
  // callback is kept for that ad's outcome.
  OnRewardAdClaimed.Clear();
  OnRewardAdCancel.Clear();
  (earned ? claimed : cancelled).Raise();
  LoadRewardAd();
}

// Does nothing while an ad is loaded, so a delayed retry is harmless when an ad has arrived in the
// meantime.
void AdsManager::LoadRewardAd() {
  if (!Provider().RewardedAdIsLoaded()) Provider().LoadRewardedAd();
}

void AdsManager::LoadRewardedInterstitial() {
  if (!Provider().RewardedInterstitialIsLoaded()) Provider().LoadRewardedInterstitial();
}

Sequence AdsManager::CouLoadAfter(float seconds, bool interstitial) {
  co_await Seconds(seconds);
  interstitial ? LoadRewardedInterstitial() : LoadRewardAd();
}

}  // namespace varnokast
