#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/localization/localized_text.h"
#include "platform/online/ads/ad_mediation.h"

namespace varnokast {

class UiImage;
class UiText;

/// The ad service of a game that reaches no ad network: its "ad" is a card of the game's own that the player watches
/// to its end, or closes early to cancel. It asks for consent in its privacy dialog before the first ad. A network's
/// provider would take its place behind AdMediation.
class LocalRewardedAds : public Component, public AdMediation {
 public:
  float secondsToLoad = 1;
  float secondsToWatch = 5;
  /// How many loads in a row fail from now on, as a network's would without an ad to give.
  int failingLoads = 0;

  void Start(const AdPrivacyDialog& privacy) override;
  bool RewardedAdIsLoaded() const override { return rewardedLoaded; }
  void LoadRewardedAd() override;
  void ShowRewardedAd() override;
  bool RewardedInterstitialIsLoaded() const override { return interstitialLoaded; }
  void LoadRewardedInterstitial() override;

  const AdPrivacyDialog& Privacy() const { return privacy; }
  /// What the card tells: the watching has ended, or the player closed it first.
  void OnWatched();
  void OnClosedEarly();
  void OnConsent();

 private:
  Sequence CouStart();
  Sequence CouLoad(bool interstitial);
  Sequence CouShow();
  Sequence CouOpenFailed();

  AdPrivacyDialog privacy;
  bool rewardedLoaded = false;
  bool rewardedLoading = false;
  bool interstitialLoaded = false;
  bool interstitialLoading = false;
  bool showing = false;

  AUTHORED(LocalRewardedAds, Component, (secondsToLoad, secondsToWatch))
};

/// The privacy dialog, in the colours that the ad service is started with.
class PanelAdsPrivacy : public PanelUI<PanelAdsPrivacy> {
 public:
  Ref<UiImage> imageTitleBackground;
  Ref<UiText> textTitle;
  Ref<UiImage> imageContentBackground;
  Ref<UiText> textContent;
  Ref<UiImage> imageButtonBackground;
  Ref<UiText> textButton;
  Ref<UiText> textUserAgreement;  ///< a link, shown when there is a page to open
  Ref<UiText> textPrivacyPolicy;

  void Show(const AdPrivacyDialog& privacy, Listener<> onAccept);
  void ButtonAccept();
  void ButtonUserAgreement();
  void ButtonPrivacyPolicy();

 private:
  Event<> accepted;
  AdPrivacyDialog shown;

  AUTHORED(PanelAdsPrivacy, PanelUI,
           (imageTitleBackground, textTitle, imageContentBackground, textContent, imageButtonBackground, textButton,
            textUserAgreement, textPrivacyPolicy, ButtonAccept, ButtonUserAgreement, ButtonPrivacyPolicy))
};

/// The local "ad": a countdown to the reward, with a button that closes it early.
class PanelLocalRewardedAd : public PanelUI<PanelLocalRewardedAd> {
 public:
  Ref<UiText> textCountdown;
  LocalizedText localizedStringCountdown;
  LocalizedText localizedStringRewardEarned;

  void Watch(LocalRewardedAds& ads, float seconds);
  void ButtonClose();

 private:
  Sequence CouCountdown(float seconds);

  Ref<LocalRewardedAds> ads;

  AUTHORED(PanelLocalRewardedAd, PanelUI,
           (textCountdown, localizedStringCountdown, localizedStringRewardEarned, ButtonClose))
};

}  // namespace varnokast
