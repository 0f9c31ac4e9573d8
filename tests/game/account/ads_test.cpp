/*
 * Plays rewarded ads from a local provider in the launched game and counts which callback the
 * asker hears. Each test starts with an ad already loaded, shows it, and either watches it to the
 * end or closes it early. The provider can be told to fail its next loads, which lets the waits
 * between attempts be measured in the rig's time.
 */
#include <gmock/gmock.h>

#include "game/account/ads/ads_manager.h"
#include "game/account/ads/local_rewarded_ads.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

class Ads : public testing::Test {
 protected:
  // The members are ready before this body runs, so the game is already launched and only has to
  // reach home and finish its first load.
  Ads() {
    WaitForHome(rig);
    rig.RunUntil([] { return AdsManager::Instance->RewardedAdIsLoaded(); });
  }

  static AdsManager& Manager() { return *AdsManager::Instance; }
  static LocalRewardedAds& Provider() { return *FindByType<LocalRewardedAds>(); }

  void Show() {
    Manager().ShowRewardAd([this] { ++claimed; }, [this] { ++cancelled; });
  }

  Rig rig;
  Runtime& phone = LaunchGame(rig);
  int claimed = 0;
  int cancelled = 0;
};

TEST_F(Ads, TheFirstAdAsksForConsentOnceAndEveryAskerHearsOneOutcome) {
  Show();
  // Asked again while the consent dialog is still open: one ad is then watched, and both requests
  // are answered by it.
  Show();
  Hand hand(rig);
  // The dialog links to the maker's pages.
  EXPECT_EQ(Provider().Privacy().userAgreementUrl, Setting("makerSiteUrl") + "/UserAgreement");
  EXPECT_EQ(Provider().Privacy().privacyPolicyUrl, Setting("makerSiteUrl") + "/privacy-policy");
  rig.RunUntil([&] { return hand.CanReach("Links/UserAgreement") && hand.CanReach("Links/PrivacyPolicy"); });
  // In the game's colours: parchment on brown, and a green button.
  const PanelAdsPrivacy& dialog = *PanelAdsPrivacy::Instance;
  for (const auto& [shown, colour] :
       std::initializer_list<std::pair<Color, const char*>>{{dialog.imageTitleBackground->color, "#523A2BFF"},
                                                            {dialog.textTitle->color, "#DDC6ABFF"},
                                                            {dialog.imageContentBackground->color, "#423422FF"},
                                                            {dialog.textContent->color, "#DDC6ABFF"},
                                                            {dialog.imageButtonBackground->color, "#7D9723FF"},
                                                            {dialog.textButton->color, "#DDC6ABFF"}}) {
    EXPECT_EQ(shown, *Color::FromHex(colour)) << colour;
  }
  hand.Press("Content/Accept");
  rig.Run(Provider().secondsToWatch + 2);
  EXPECT_EQ(claimed, 2) << "both callers hear the reward";
  EXPECT_EQ(cancelled, 0) << "the close that follows the reward tells no one";

  rig.RunUntil([] { return AdsManager::Instance->RewardedAdIsLoaded(); });
  Show();
  rig.Run(1);
  EXPECT_FALSE(hand.CanReach("Content/Accept")) << "consent is asked once";
  hand.Press("PanelLocalRewardedAd/Close");
  rig.Run(1);
  EXPECT_EQ(claimed, 2);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(Ads, AFailedLoadIsTriedAgainAfterTwoFourAndEightSeconds) {
  // The delay doubles with each failure and stops growing at 2 to the power of 10, so attempts 11
  // and 30 both wait 1024 seconds.
  EXPECT_FLOAT_EQ(AdsManager::RetryDelay(1), 2);
  EXPECT_FLOAT_EQ(AdsManager::RetryDelay(11), 1024);
  EXPECT_FLOAT_EQ(AdsManager::RetryDelay(30), 1024);
  // The ad already loaded is not affected; the failures begin with the load that follows its
  // close.
  Provider().failingLoads = 3;
  Show();
  Hand(rig).Press("Content/Accept");
  Hand(rig).Press("PanelLocalRewardedAd/Close");
  // Each load takes a second: three fail, with waits of 2, 4 and 8 seconds after them, and the fourth succeeds.
  const float loaded = 4 * Provider().secondsToLoad + 2 + 4 + 8;
  // With loads of one second the ad is due after 4 + 14 = 18 seconds. Looking at 17 and at 19
  // leaves a second of slack on either side.
  rig.Run(loaded - 1);
  EXPECT_FALSE(Manager().RewardedAdIsLoaded());
  rig.Run(2);
  EXPECT_TRUE(Manager().RewardedAdIsLoaded());
  EXPECT_EQ(cancelled, 1);

  // A load that succeeded starts the count again: the next failure waits 2 seconds, not 16.
  Provider().failingLoads = 1;
  Show();
  Hand(rig).Press("PanelLocalRewardedAd/Close");
  // One failed load, a wait of 2 and one good load make 4 seconds, looked at after 3 and after 5.
  rig.Run(2 * Provider().secondsToLoad + 2 - 1);
  EXPECT_FALSE(Manager().RewardedAdIsLoaded());
  rig.Run(2);
  EXPECT_TRUE(Manager().RewardedAdIsLoaded());
  EXPECT_EQ(cancelled, 2);
}

}  // namespace
}  // namespace varnokast
