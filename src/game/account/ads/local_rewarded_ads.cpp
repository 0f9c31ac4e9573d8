/*
 * Stands in for an ad network with timed waits and a countdown panel, and raises the same
 * AdMediation notices. ShowRewardedAd uses up the loaded ad, asks for consent if none is stored,
 * and opens the panel, which reports back through OnWatched and OnClosedEarly. The loading, loaded
 * and showing flags keep it to one load of each kind and one showing at a time.
 */
#include "game/account/ads/local_rewarded_ads.h"

#include "platform/render/browser.h"
#include "platform/scene/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

constexpr char kConsentKey[] = "AdsPrivacyConsent";

}  // namespace

void LocalRewardedAds::Start(const AdPrivacyDialog& dialog) {
  privacy = dialog;
  StartSequence(CouStart());
}

Sequence LocalRewardedAds::CouStart() {
  // The frame's wait lets Start return before its caller hears the answer.
  co_await NextFrame();
  onStarted.Raise(true, "");
}

void LocalRewardedAds::LoadRewardedAd() {
  if (rewardedLoaded || rewardedLoading) return;
  // Set at once rather than after the wait, so a second call during the load starts no second one.
  rewardedLoading = true;
  StartSequence(CouLoad(false));
}

void LocalRewardedAds::LoadRewardedInterstitial() {
  if (interstitialLoaded || interstitialLoading) return;
  interstitialLoading = true;
  StartSequence(CouLoad(true));
}

Sequence LocalRewardedAds::CouLoad(bool interstitial) {
  co_await Seconds(secondsToLoad);
  (interstitial ? interstitialLoading : rewardedLoading) = false;
  Notices& notices = interstitial ? rewardedInterstitial : rewardedAd;
  // Both kinds of ad draw on this one count: at 2, the next two loads to finish fail and the third
  // succeeds. The loading flag is already cleared, so a listener may ask again from the notice.
  if (failingLoads > 0) {
    --failingLoads;
    notices.onLoadFailed.Raise("no ad to give");
    co_return;
  }
  (interstitial ? interstitialLoaded : rewardedLoaded) = true;
  notices.onLoaded.Raise();
}

void LocalRewardedAds::ShowRewardedAd() {
  if (showing) return;
  if (!rewardedLoaded) {
    StartSequence(CouOpenFailed());
    return;
  }
  showing = true;
  // The ad counts as used from here, even while the privacy dialog is open, so the next one can be
  // loaded during the showing.
  rewardedLoaded = false;
  if (Prefs().GetInt(kConsentKey, 0) == 0) {
    PanelAdsPrivacy::Instance->Show(privacy, {this, &LocalRewardedAds::OnConsent});
  } else {
    StartSequence(CouShow());
  }
}

Sequence LocalRewardedAds::CouOpenFailed() {
  co_await NextFrame();
  rewardedAd.onOpenFailed.Raise();
}

void LocalRewardedAds::OnConsent() {
  // Stored before the ad is shown; later showings read 1 here and skip the dialog, while a missing
  // entry reads as 0.
  Prefs().SetInt(kConsentKey, 1);
  StartSequence(CouShow());
}

Sequence LocalRewardedAds::CouShow() {
  co_await NextFrame();
  rewardedAd.onOpened.Raise();
  PanelLocalRewardedAd::Instance->Watch(*this, secondsToWatch);
}

void LocalRewardedAds::OnWatched() { rewardedAd.onRewardEarned.Raise(); }

// Also runs after a full watch, when the countdown closes the card itself, so onClosed then
// follows onRewardEarned. The flag is cleared first, so that a listener is not turned away as if
// an ad were still showing.
void LocalRewardedAds::OnClosedEarly() {
  showing = false;
  rewardedAd.onClosed.Raise();
}

void PanelAdsPrivacy::Show(const AdPrivacyDialog& privacy, Listener<> onAccept) {
  imageTitleBackground->color = privacy.titleBackground;
  textTitle->color = privacy.titleText;
  imageContentBackground->color = privacy.contentBackground;
  textContent->color = privacy.contentText;
  imageButtonBackground->color = privacy.buttonBackground;
  textButton->color = privacy.buttonText;
  shown = privacy;
  for (const auto& [link, url] : {std::pair(textUserAgreement, privacy.userAgreementUrl),
                                  std::pair(textPrivacyPolicy, privacy.privacyPolicyUrl)}) {
    // An address without a web scheme, such as "/UserAgreement" alone, hides the link together
    // with its parent object.
    link->color = privacy.titleText;
    link->GetObject().Parent()->SetActive(url.starts_with("https://") || url.starts_with("http://"));
  }
  accepted.Clear();
  accepted.Add(std::move(onAccept));
  OpenPanel();
}

void PanelAdsPrivacy::ButtonAccept() {
  ClosePanel();
  // The listeners are copied and cleared before they are told, so one that opens the dialog again
  // does not lose its new listener.
  const Event<> told = accepted;
  accepted.Clear();
  told.Raise();
}

void PanelAdsPrivacy::ButtonUserAgreement() { OpenInBrowser(shown.userAgreementUrl); }

void PanelAdsPrivacy::ButtonPrivacyPolicy() { OpenInBrowser(shown.privacyPolicyUrl); }

void PanelLocalRewardedAd::Watch(LocalRewardedAds& watchedAds, float seconds) {
  ads = watchedAds;
  OpenPanel();
  StartSequence(CouCountdown(seconds));
}

Sequence PanelLocalRewardedAd::CouCountdown(float seconds) {
  // Rounded up, so 4.2 seconds left reads 5 and the count never shows 0: the loop ends first.
  for (float left = seconds; left > 0; left -= Time::Delta()) {
    textCountdown->SetText(localizedStringCountdown.Format(static_cast<int>(std::ceil(left))));
    co_await NextFrame();
  }
  textCountdown->SetText(localizedStringRewardEarned);
  if (ads) ads->OnWatched();
  // As a network's ad ends, so that what the reward brings is seen.
  co_await Seconds(1);
  ButtonClose();
}

void PanelLocalRewardedAd::ButtonClose() {
  ClosePanel();
  if (ads) ads->OnClosedEarly();
}

}  // namespace varnokast
