/*
 * Plays the return from a battle and follows the coins from the rewards panel to the balance. Each
 * test writes a battle's outcome where the lobby looks for it, loads the lobby and presses the
 * panel's buttons, then compares the phone's balance and, for the doubled reward, the services'
 * too.
 */
#include <gmock/gmock.h>

#include "game/account/ads/ads_manager.h"
#include "game/account/records/cloud_replies.h"
#include "game/progression/currencies/currency_animation_add.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/rewards/panel_rewards_from_battle.h"
#include "game/shell/records/player_data_from_battle_pvp.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

class Rewards : public testing::Test {
 protected:
  // Both members below are initialised before this body runs, so the game is already launched when
  // the wait begins.
  Rewards() { WaitForHome(rig); }

  void ComeHomeFrom(BattleMode mode, BattleRewards rewards) {
    PlayerDataFromLobby::Instance->battleModeSelected = mode;
    PlayerDataFromBattlePvp::Instance->comeFromPvpBattle = true;
    PlayerDataFromBattlePvp::Instance->rewards = rewards;
    // The outcome is written first because the lobby acts on it once it has loaded.
    Scenes().LoadNow("LobbyScene");
    WaitForHome(rig);
  }

  Rig rig;
  Runtime& phone = LaunchGame(rig);
};

TEST_F(Rewards, ClaimedCoinsAllReachTheBalanceThatWasReadAtSignIn) {
  (*rig.Shared<TestServices>()).balances.Credit(PlayerDataFromLobby::Instance->PlayerIdLogin(), kSoftCurrencyId, 500);
  // The phone read its balance before the credit, so it takes a new start to show the 500; the 57
  // coins then make 557.
  rig.Stop(phone);
  LaunchGame(rig);
  WaitForHome(rig);
  AddGraphics();
  ComeHomeFrom(BattleMode::Battle1vs1,
               {.xpGainedInBattle = 112, .softCurrencyGainedInBattle = 57, .eloGainedInBattle = -15});
  Hand hand(rig);
  EXPECT_THAT(hand.TextOf("Rating/Amount"), testing::HasSubstr("<color=#CA1800> -15 "));
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
  Screenshot(rig, "rewards");

  hand.Press("Claim");
  EXPECT_FALSE(hand.CanReach("Claim"));
  rig.RunUntil([] { return FindAllByType<CurrencyAnimationAdd>().size() == 6; });
  Screenshot(rig, "rewards_claimed");
  rig.Run(5);
  EXPECT_EQ(hand.TextOf("Balances/Coins/Amount"), "557");
  EXPECT_TRUE(hand.CanReach("Play"));
}

TEST_F(Rewards, ACoinThatNeverArrivesStillCountsAndACustomBattleShowsNothing) {
  ComeHomeFrom(BattleMode::Battle2vs2, {.softCurrencyGainedInBattle = 1});
  EXPECT_FALSE(PanelRewardsFromBattle::Instance->goContainerElo->IsActive());
  Hand(rig).Press("Claim");
  // Waits for a coin in flight and then reloads the lobby, so that coin cannot land. Its 1 must
  // count all the same, and the 9 of the custom battle must not be added.
  rig.RunUntil([] { return static_cast<bool>(FindByType<CurrencyAnimationAdd>()); });
  ComeHomeFrom(BattleMode::BattleCustom, {.softCurrencyGainedInBattle = 9});
  EXPECT_EQ(EconomyManager::Instance->SoftCurrencyQuantity(), 1);
  EXPECT_FALSE(PanelRewardsFromBattle::Instance->IsOpen());
}

TEST_F(Rewards, AnAdWatchedToItsEndDoublesTheCoinsOnThePhoneAndOnceInTheServices) {
  TestServices& services = rig.Shared<TestServices>();
  const std::string me = PlayerDataFromLobby::Instance->PlayerIdLogin();
  // The services hold the battle's 7 coins first, so doubling adds 7 more there and both sides end
  // on 14.
  services->balances.CreditReward(me, 7);
  rig.RunUntil([] { return AdsManager::Instance->RewardedAdIsLoaded(); });
  ComeHomeFrom(BattleMode::Battle1vs1, {.xpGainedInBattle = 10, .softCurrencyGainedInBattle = 7});
  Hand hand(rig);
  hand.Press("ClaimX2");
  EXPECT_FALSE(hand.CanReach("Claim"));
  hand.Press("Content/Accept");
  rig.RunUntil([] { return EconomyManager::Instance->SoftCurrencyQuantity() == 14; });
  // Runs on past 14 so that a coin landing late would show up as a larger balance.
  rig.Run(2);
  EXPECT_EQ(EconomyManager::Instance->SoftCurrencyQuantity(), 14) << "7 odd coins double to exactly 14";
  EXPECT_EQ(services->balances.Of(me, kSoftCurrencyId), 14);
  EXPECT_EQ(services.CallsTo("Claimx2SoftHardCurrency"), 1);
  EXPECT_FALSE(PanelRewardsFromBattle::Instance->IsOpen());
}

}  // namespace
}  // namespace varnokast
