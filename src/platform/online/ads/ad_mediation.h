#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/scene/event.h"

namespace varnokast {

/// How the privacy dialog looks, and where it sends a player who wants to read more.
struct AdPrivacyDialog {
  Color titleBackground;
  Color titleText;
  Color contentBackground;
  Color contentText;
  Color buttonBackground;
  Color buttonText;
  std::string userAgreementUrl;
  std::string privacyPolicyUrl;
};

/// What the game uses of an ad-mediation service: a start with a privacy dialog, one rewarded ad and one rewarded
/// interstitial, each loaded and shown on request and told of through its notices. A provider raises each notice in a
/// later frame than the call that causes it.
class AdMediation {
 public:
  struct Notices {
    Event<> onLoaded;
    Event<const std::string&> onLoadFailed;
    Event<> onOpened;
    Event<> onOpenFailed;
    Event<> onClosed;
    Event<> onRewardEarned;
  };

  /// Success, and the error's message.
  Event<bool, const std::string&> onStarted;
  Notices rewardedAd;
  Notices rewardedInterstitial;

  virtual void Start(const AdPrivacyDialog& privacy) = 0;
  virtual bool RewardedAdIsLoaded() const = 0;
  virtual void LoadRewardedAd() = 0;
  virtual void ShowRewardedAd() = 0;
  virtual bool RewardedInterstitialIsLoaded() const = 0;
  virtual void LoadRewardedInterstitial() = 0;

 protected:
  ~AdMediation() = default;
};

}  // namespace varnokast
