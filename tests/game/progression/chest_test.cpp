/*
 * Opens a gray chest by touch in a launched game and follows it from the button through the
 * animation to the coins. The balance must come out the same in the services, in the
 * EconomyManager and, for the coins won, in the panel's text.
 */
#include <gmock/gmock.h>

#include "game/account/records/cloud_replies.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/loot_boxes/open_loot_boxes.h"
#include "platform/animation/animator.h"
#include "platform/online/client/authentication.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

TEST(Chest, AGrayChestIsOpenedByTouchPlaysItsOpeningAndCreditsWhatItGave) {
  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  Runtime* phone = &LaunchGame(rig);
  WaitForHome(rig);
  const std::string me = Authentication::Current().PlayerId();
  // The coins are credited in the services behind the running game's back; the restart below makes
  // the game load the 250 afresh.
  services->balances.Credit(me, kSoftCurrencyId, 250);
  rig.Stop(*phone);
  phone = &LaunchGame(rig);
  WaitForHome(rig);
  AddGraphics();
  Hand hand(rig);
  hand.Press("OpenChests");
  rig.RunUntil([] { return PanelLootBoxGray::Instance->IsOpen(); });
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
  Screenshot(rig, "chest");

  hand.Press("PanelLootBoxGray/Open");
  rig.RunUntil([] { return !FindByType<OpenLootBoxes>()->Result().empty(); });
  const Animator& chest = *PanelLootBoxGray::Instance->refPlayAnimationLootBox->animatorLootBox;
  const SceneObject& sparks = *PanelLootBoxGray::Instance->refPlayAnimationLootBox->goParticlesWhenLootBoxIsOpen;
  // The sparks are looked at 0.3 after the result, when the lid is still opening, at 0.8, when
  // they play, and at 3.8, when they are over.
  rig.Run(0.3f);
  EXPECT_EQ(chest.StateName(), "Open") << "its trigger opens it";
  EXPECT_FALSE(sparks.IsActive()) << "the sparks wait for the lid";
  rig.Run(0.5f);
  EXPECT_TRUE(sparks.IsActive());
  Screenshot(rig, "chest_opened");
  rig.Run(3);
  EXPECT_FALSE(sparks.IsActive());

  const WrapperItemsGetFromLootBox& won = FindByType<OpenLootBoxes>()->Result().at(0);
  const int price = PanelLootBoxGray::Instance->priceSoftCurrency;
  // The price is paid and the win added: at a price of 100 and a win of 40, 250 would become 190.
  EXPECT_EQ(services->balances.Of(me, kSoftCurrencyId), 250 - price + won.bonusRewardSoftCurrency);
  EXPECT_EQ(EconomyManager::Instance->SoftCurrencyQuantity(), 250 - price + won.bonusRewardSoftCurrency)
      << "the coins that it gave have flown into the counter";
  EXPECT_THAT(hand.TextOf("PanelLootBoxGray/Won"), testing::HasSubstr(std::to_string(won.bonusRewardSoftCurrency)));
}

}  // namespace
}  // namespace varnokast
