#pragma once

#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"
#include "platform/online/ads/ad_mediation.h"

namespace varnokast {

/// The game's one way to rewarded ads. It starts the ad service once, keeps a rewarded ad and a rewarded interstitial
/// loaded, trying again after 2, 4, 8… up to 1024 seconds when a load fails, and tells whoever asked for an ad whether
/// its reward was earned or the ad was cancelled, exactly once.
class AdsManager : public Persistent<AdsManager> {
 public:
  Ref<ScriptableEventEmpty> seAdsInitialized;
  Ref<Component> refAdMediation;  ///< the provider, a component that implements AdMediation
  Event<> OnRewardAdClaimed;
  Event<> OnRewardAdCancel;

  bool RewardedAdIsLoaded() const { return sdkInitialized && Provider().RewardedAdIsLoaded(); }
  bool RewardedInterstitialAdIsLoaded() const { return sdkInitialized && Provider().RewardedInterstitialIsLoaded(); }
  /// The callers ask `RewardedAdIsLoaded` first. Callbacks of calls before an outcome all hear that one outcome.
  void ShowRewardAd(Listener<> argRewardAdClaimed, Listener<> argRewardCancel);
  void LoadRewardAd();
  void LoadRewardedInterstitial();

  /// Seconds before a load is tried again after this many failures in a row.
  static float RetryDelay(int failures) { return static_cast<float>(1 << std::min(failures, 10)); }

 private:
  void OnKept() override;
  AdMediation& Provider() const;
  void OnStarted(bool success, const std::string& error);
  void OnSceneLoaded(Scene& scene);
  void Decide(bool earned);
  Sequence CouLoadAfter(float seconds, bool interstitial);

  bool sdkInitialized = false;
  int retryAttemptRewardAd = 0;
  int retryAttemptRewardInterstitialAd = 0;

  AUTHORED(AdsManager, Persistent, (seAdsInitialized, refAdMediation))
};

}  // namespace varnokast
