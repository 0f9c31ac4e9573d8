// A new player's first purchase, from the battle that pays for it to the battle that offers it, with the real services
// and the battle servers that they launch; the two phones reach them over the network.

#include <gmock/gmock.h>

#include <thread>

#include "game/account/ads/ads_manager.h"
#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/rewards/panel_rewards_from_battle.h"
#include "game/progression/tech_tree/panel_tech_tree.h"
#include "game/progression/tech_tree/so_tech_tree_empire.h"
#include "game/progression/tech_tree/tech_tree_in_battle.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/base/files.h"
#include "platform/online/hosting/services_folder.h"
#include "services/storage/database.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/services_process.h"
#include "support/virtual_display.h"

namespace varnokast {
namespace {

constexpr int kMeleeDamage = 21;  ///< an item of the Revazaroriv tree that a doubled first win pays for

class FirstPurchase : public testing::Test {
 protected:
  FirstPurchase() {
    const auto started = std::chrono::steady_clock::now();
    rig.onFrame.Add(
        [started, this](float) { std::this_thread::sleep_until(started + std::chrono::duration<double>(rig.Now())); });
  }

  std::string ServicesLog() const { return ReadFile(files.File("services.log")).value_or(""); }
  int64_t SoftInTheServices(const std::string& player) const {
    return Database(files.File("services.sqlite"))
        .Integer("SELECT amount FROM balances WHERE player_id = ? AND currency = 'COINSOFT'", {player})
        .value_or(0);
  }
  static SOTechTreeItem& Item(int id) {
    return *DictionarySOEmpiresLobby::Instance->arraySOEmpires.at(0)->soTechTreeEmpire->Find(id);
  }
  static const SOTechnology& Unlocked() {
    return *dynamic_cast<const SOTechTreeItemTechnology&>(Item(kMeleeDamage)).soTechnology;
  }

  /// Both phones search a battle of one against one from home; it returns once both play in it.
  void StartBattle() {
    for (Runtime* phone : {ana, bruno}) {
      On(*phone);
      Hand(rig).Press("Play");
      Hand(rig).Press("Battle1vs1");
    }
    for (Runtime* phone : {ana, bruno}) {
      rig.RunUntil([&] { return On(*phone), WaitingStartGame::BattleHasStarted(); }, 120);
    }
  }

  /// Bruno gives up, and each phone leaves through the panel that it is shown.
  void BrunoSurrenders() {
    On(*bruno);
    Hand(rig).Press("Surrender");
    Hand(rig).Press("PanelConfirmation/Accept");
    On(*ana);
    Hand(rig).Press("PanelBattleWinnerOnline/Leave");
    On(*bruno);
    Hand(rig).Press("PanelBattleLoserOnline/Leave");
  }

  const TemporaryFolder folder;
  const ServicesFolder files{folder.Path()};
  ServicesProcess services{folder.Path()};
  Rig rig;
  Runtime* ana = &LaunchGameOnline(rig, services.Url(), "ana");
  Runtime* bruno = &LaunchGameOnline(rig, services.Url(), "bruno");
};

TEST_F(FirstPurchase, ANewPlayerWinsDoublesHisRewardBuysRestartsAndFindsItInHisNextBattleButNotInHisOpponents) {
  for (Runtime* phone : {ana, bruno}) {
    On(*phone);
    WaitForHome(rig);
  }
  On(*ana);
  const std::string anaId = PlayerDataFromLobby::Instance->PlayerIdLogin();
  On(*bruno);
  const std::string brunoId = PlayerDataFromLobby::Instance->PlayerIdLogin();
  EXPECT_EQ(SoftInTheServices(anaId), 0) << "a new player";

  StartBattle();
  BrunoSurrenders();
  On(*bruno);
  Hand(rig).Press("Claim");

  // Ana doubles what she won by watching an ad to its end.
  On(*ana);
  rig.RunUntil([] { return PanelRewardsFromBattle::Instance.Find() && PanelRewardsFromBattle::Instance->IsOpen(); });
  rig.RunUntil([] { return AdsManager::Instance->RewardedAdIsLoaded(); });
  const int64_t won = SoftInTheServices(anaId);
  ASSERT_GT(won, 0) << ServicesLog();
  Hand hand(rig);
  hand.Press("ClaimX2");
  hand.Press("Content/Accept");
  rig.RunUntil([&] { return EconomyManager::Instance->SoftCurrencyQuantity() == 2 * won; }, 30);
  EXPECT_EQ(SoftInTheServices(anaId), 2 * won);
  const int price = Item(kMeleeDamage).priceSoftCurrency;
  ASSERT_GE(2 * won, price) << "a doubled first win pays for the item";

  // She buys the item from its description in the tree.
  rig.RunUntil([&] { return hand.CanReach("OpenEmpires"); });
  hand.Press("OpenEmpires");
  FindByName("Cards")->Child(0).name = "FirstCard";
  hand.Press("FirstCard/OpenTechTree");
  const std::string button = "Buttonmelee_damage_3";
  const Vec2 middle = Vec2(1280, 720) * 0.5f;
  for (int drag = 0; drag < 4 && !hand.CanReach(button); ++drag) {
    hand.Drag(middle - Vec2(300, 150), middle + Vec2(300, 150));
  }
  hand.Press(button);
  hand.Press("PanelTechnologyTechTreeDescriptionBasic/Prices/Coins");
  EXPECT_TRUE(Item(kMeleeDamage).researched);
  rig.RunUntil([&] { return SoftInTheServices(anaId) == 2 * won - price; }, 30);
  rig.Run(1);

  // A new start of the game still owns it.
  rig.Stop(*ana);
  ana = &LaunchGameOnline(rig, services.Url(), "ana");
  WaitForHome(rig);
  EXPECT_EQ(PlayerDataFromLobby::Instance->PlayerIdLogin(), anaId);
  EXPECT_TRUE(Item(kMeleeDamage).researched);
  EXPECT_EQ(EconomyManager::Instance->SoftCurrencyQuantity(), 2 * won - price);

  // Her next battle offers the technology that it unlocks, and the battle server knows it; Bruno's does not.
  StartBattle();
  On(*ana);
  EXPECT_TRUE(PlayerMayResearchTechnology(DictionaryConnectionPlayers::LocalPlayerIdLogin(), Unlocked()));
  On(*bruno);
  EXPECT_FALSE(PlayerMayResearchTechnology(DictionaryConnectionPlayers::LocalPlayerIdLogin(), Unlocked()));
  const auto owns = [&](const std::string& player) {
    const std::string marker = "LoadAllPlayersCloudData " + player + " owns tree items ";
    const std::string log = ServicesLog();
    const size_t at = log.rfind(marker);
    EXPECT_NE(at, std::string::npos) << log;
    const std::string items = log.substr(at + marker.size(), log.find('\n', at) - at - marker.size());
    return "," + items + ",";
  };
  EXPECT_THAT(owns(anaId), testing::HasSubstr(fmt::format(",{},", kMeleeDamage)));
  EXPECT_THAT(owns(brunoId), testing::Not(testing::HasSubstr(fmt::format(",{},", kMeleeDamage))));
  BrunoSurrenders();
  EXPECT_THAT(ServicesLog(), testing::Not(testing::HasSubstr(" error "))) << ServicesLog();
  for (Runtime* phone : {ana, bruno}) rig.Stop(*phone);
}

}  // namespace
}  // namespace varnokast
