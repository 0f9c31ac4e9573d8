/*
 * Checks that the currency balance agrees between the services, the game's EconomyManager and the
 * counter on the home screen. Changes go in through the economy, the services' database or the
 * shop, and the tests step the game frame by frame to see the counter follow. The economy has the
 * new balance at once, while the counter needs several frames to show it, so the two are checked
 * separately.
 */
#include <gmock/gmock.h>

#include "game/account/ads/ads_manager.h"
#include "game/core/panels/message_panels.h"
#include "game/progression/currencies/container_soft_hard_quantity_currency.h"
#include "game/progression/currencies/currency_animation_add.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/currencies/panel_buy_soft_hard_currency.h"
#include "platform/online/client/authentication.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

class Balances : public testing::Test {
 protected:
  Balances() { WaitForHome(rig); }

  static EconomyManager& Economy() { return *EconomyManager::Instance; }
  std::string Coins() { return Hand(rig).TextOf("Balances/Coins/Amount"); }
  /// Steps until the home screen's coin counter shows that; how many frames that took.
  int FramesUntilCoinsShow(const std::string& shown) {
    // Returns 0 if the text is there already; the limit of 600 frames keeps a counter that gets
    // stuck from hanging the test.
    int frames = 0;
    for (; Coins() != shown && frames < 600; ++frames) rig.Step();
    return frames;
  }

  // Must stay declared before phone, whose initializer launches the game on this rig. The
  // constructor's body runs after both, so it waits for a game that is already launched.
  Rig rig;
  Runtime& phone = LaunchGame(rig);
};

TEST_F(Balances, CountersCountTowardWhatTheChannelsTellDownWithAFallingCoinEachFrameAndUpWithout) {
  std::vector<int> told;
  const Ref<ScriptableEventInt> soft = Economy().seUpdateSoftCoinQuantity;
  soft->Subscribe([&](int balance) { told.push_back(balance); });

  Economy().AddQuantitySoftCoin(50);
  EXPECT_GT(FramesUntilCoinsShow("50"), 1) << "the counter counts, it does not jump";
  EXPECT_THAT(FindAllByType<CurrencyAnimationRemove>(), testing::IsEmpty()) << "a rise drops no coins";

  ASSERT_TRUE(Economy().ConsumeThisQuantitySoftCoin(30));
  const int frames = FramesUntilCoinsShow("20");
  EXPECT_GT(frames, 1);
  // The count takes its first step as it is told, the others a frame each.
  EXPECT_EQ(std::ssize(FindAllByType<CurrencyAnimationRemove>()), frames + 1) << "one falling coin a step";

  EXPECT_FALSE(Economy().ConsumeThisQuantitySoftCoin(21)) << "one more than the balance";
  EXPECT_TRUE(Economy().ConsumeThisQuantitySoftCoin(20)) << "exactly the balance";
  EXPECT_EQ(Economy().SoftCurrencyQuantity(), 0);
  EXPECT_THAT(told, testing::ElementsAre(50, 20, 0)) << "a refused consumption tells nothing";
  // Lets the count from 20 settle at 0, so that the 7 read below cannot be mixed up with a count
  // still under way.
  FramesUntilCoinsShow("0");

  // A counter that is not shown takes the balance at once, and counts from there once it is shown again.
  SceneObject& counter = FindByType<ContainerSoftHardQuantityCurrency>()->GetObject();
  counter.SetActive(false);
  Economy().AddQuantitySoftCoin(7);
  counter.SetActive(true);
  EXPECT_EQ(Coins(), "7");
  EXPECT_THAT(told, testing::ElementsAre(50, 20, 0, 7, 7)) << "a counter asks for the balances when it is shown";
}

TEST_F(Balances, TheCopyKeepsTheLowBitsOfWhatTheServicesHold) {
  TestServices& services = rig.Shared<TestServices>();
  const std::string me = Authentication::Current().PlayerId();
  // 2147483647 is the largest int and comes through unchanged. 2147483648 is one more, 2 to the
  // power 31: its low 32 bits are the sign bit alone, which reads as -2147483648.
  for (const auto& [held, read] : {std::pair<int64_t, int>(2147483647, 2147483647), {2147483648, -2147483648}}) {
    services->database.Execute("INSERT OR REPLACE INTO balances VALUES (?, ?, ?)", {me, kSoftCurrencyId, held});
    // The task is kept in a variable while the rig steps, because the reply arrives during those
    // steps and Done() is asked between them.
    Task<> reading = Economy().GetBalances();
    rig.RunUntil([&] { return reading.Done(); });
    EXPECT_EQ(Economy().SoftCurrencyQuantity(), read) << held;
  }
}

TEST_F(Balances, TheShopsFreePackIsPaidForWithAnAdWatchedToItsEndAndItsCoinsFlyIntoTheCounter) {
  AddGraphics();
  // The free pack is paid for with an ad, so one has to be loaded before the pack is pressed.
  rig.RunUntil([] { return AdsManager::Instance->RewardedAdIsLoaded(); });
  Hand hand(rig);
  hand.Press("Balances/Coins/Add");
  rig.RunUntil([] { return PanelBuySoftHardCurrency::Instance->IsOpen(); });
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
  Screenshot(rig, "shop");
  hand.Press("CoinPacks/Free");
  hand.Press("Content/Accept");
  rig.RunUntil([] { return !FindAllByType<CurrencyAnimationAdd>().empty(); }, 15);
  Screenshot(rig, "shop_free_pack");
  // The amount is read from the services' own configuration, so a changed pack size needs no
  // change here. The balance starts at 0, so it must end equal to the pack.
  const int pack = rig.Shared<TestServices>()->configuration.freePack.softCurrency;
  EXPECT_GT(FramesUntilCoinsShow(std::to_string(pack)), 1);
  EXPECT_EQ(Economy().SoftCurrencyQuantity(), pack);

  // A paid pack needs a store, and says so.
  hand.Press("CoinPacks/Pack1");
  rig.RunUntil([] { return PanelInformation::Instance->IsOpen(); });
  EXPECT_EQ(Economy().SoftCurrencyQuantity(), pack);
}

}  // namespace
}  // namespace varnokast
