#include <gmock/gmock.h>

#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/tech_tree/manage_tech_tree_empire.h"
#include "game/progression/tech_tree/so_tech_tree_empire.h"
#include "platform/base/codec.h"
#include "platform/online/client/authentication.h"
#include "platform/scene/preferences.h"
#include "support/expect_log.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

constexpr int kMeleeDamage = 21;  ///< bought in the Revazaroriv tree; needs the free swordsman
constexpr int kRangedDamage = 22;

class TechTree : public testing::Test {
 protected:
  void Restart() {
    rig.Stop(*phone);
    phone = &LaunchGame(rig);
    WaitForHome(rig);
    rig.RunUntil([&] { return LoadsDone(); });
  }
  bool LoadsDone() { return Prefs().GetInt(ManageTechTreeEmpire::kLocalActualGameVersion, -1) != -1; }

  static SOEmpire& Revazaroriv() { return *DictionarySOEmpiresLobby::Instance->arraySOEmpires.at(0); }
  static SOTechTreeItem& Item(int id) { return *Revazaroriv().soTechTreeEmpire->Find(id); }
  static EconomyManager& Economy() { return *EconomyManager::Instance; }
  static ManageTechTreeEmpire& Manager() { return *ManageTechTreeEmpire::Instance; }
  std::string Me() const { return Authentication::Current().PlayerId(); }
  int64_t ServicesSoft() { return services->balances.Of(Me(), kSoftCurrencyId); }

  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  Runtime* phone = &LaunchGame(rig);
};

TEST_F(TechTree, TheTreesLoadOnceTheLoginDataIsInAndComeFromTheCacheUntilItWillNotDo) {
  WaitForHome(rig);
  rig.RunUntil([&] { return LoadsDone(); });
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 2);
  EXPECT_TRUE(Item(0).researched) << "a free starter is owned";
  EXPECT_FALSE(Item(kMeleeDamage).researched);

  Restart();
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 2);
  for (int fetches = 2; const char* broken : {"", "{\"arrayTechTreeItems\": [{\"techTree", "[]"}) {
    Prefs().SetString(ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(1), broken);
    Restart();
    EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), fetches += 2) << broken;
  }
  // Ids that no item has, from the cache or a reply, are left out.
  Prefs().SetString(ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(0),
                    R"({"arrayTechTreeItems": [{"techTreeItemId": 200, "researched": true}]})");
  Restart();
  EXPECT_FALSE(Item(kMeleeDamage).researched);
}

TEST_F(TechTree, APurchaseIsMadeOnThePhoneAtOnceAndKeptOnlyIfTheServicesAgree) {
  WaitForHome(rig);
  services->balances.Credit(Me(), kSoftCurrencyId, 1000);
  Restart();
  ASSERT_EQ(Economy().SoftCurrencyQuantity(), 1000);
  Manager().SetSOTechTreeEmpireToManage(Revazaroriv());

  EXPECT_FALSE(Manager().BuyTechTreeItem(Item(0), CurrencyType::SoftCurrency)) << "owned already";
  EXPECT_FALSE(Manager().BuyTechTreeItem(Item(kRangedDamage + 1), CurrencyType::SoftCurrency)) << "prerequisites";
  ASSERT_TRUE(Manager().BuyTechTreeItem(Item(kMeleeDamage), CurrencyType::SoftCurrency));
  const int price = Item(kMeleeDamage).priceSoftCurrency;
  EXPECT_EQ(Economy().SoftCurrencyQuantity(), 1000 - price);
  EXPECT_TRUE(Item(kMeleeDamage).researched);
  rig.Run(1);
  EXPECT_EQ(ServicesSoft(), 1000 - price);

  Restart();
  EXPECT_TRUE(Item(kMeleeDamage).researched);
  EXPECT_EQ(Economy().SoftCurrencyQuantity(), 1000 - price);
  Manager().SetSOTechTreeEmpireToManage(Revazaroriv());

  // What the services refuse, or fail to answer, the phone gives back.
  for (const HttpResponse& answer : {HttpResponse{200, R"({"response": "NotEnoughCurrency"})"},
                                     HttpResponse{500, R"({"code": 500, "reason": "ServiceFailure"})"}}) {
    services.intercept = [=](const ServiceRequest& request) {
      return request.path.ends_with("WithSoftCurrency") ? std::optional(answer) : std::nullopt;
    };
    ASSERT_TRUE(Manager().BuyTechTreeItem(Item(kRangedDamage), CurrencyType::SoftCurrency));
    rig.Run(1);
    EXPECT_FALSE(Item(kRangedDamage).researched) << answer.body;
    EXPECT_EQ(Economy().SoftCurrencyQuantity(), 1000 - price);
    if (answer.status == 200) {
      EXPECT_THAT(Hand(rig).TextOf("PanelInformation/Message"), testing::HasSubstr("NotEnoughCurrency"));
    }
  }
  EXPECT_EQ(ServicesSoft(), 1000 - price);
}

TEST_F(TechTree, ARefusalThatComesAfterAnotherPurchaseWasAgreedLeavesTheCacheAsTheServicesHoldIt) {
  WaitForHome(rig);
  services->balances.Credit(Me(), kSoftCurrencyId, 1000);
  Restart();
  Manager().SetSOTechTreeEmpireToManage(Revazaroriv());
  // The second purchase is refused, after the first has been agreed and cached while the second was still unanswered.
  services.intercept = [](const ServiceRequest& request) -> std::optional<HttpResponse> {
    if (request.body.find(fmt::format("\"argTechTreeItemId\":{}", kRangedDamage)) == std::string_view::npos) {
      return std::nullopt;
    }
    return HttpResponse{200, R"({"response": "NotEnoughCurrency"})"};
  };
  ASSERT_TRUE(Manager().BuyTechTreeItem(Item(kMeleeDamage), CurrencyType::SoftCurrency));
  ASSERT_TRUE(Manager().BuyTechTreeItem(Item(kRangedDamage), CurrencyType::SoftCurrency));
  rig.Run(1);
  ASSERT_EQ(services.CallsTo("BuyTechTreeItemIdWithSoftCurrency"), 2);
  const auto cached =
      FromJson<WraperTechTreeEmpire>(Prefs().GetString(ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(0)));
  ASSERT_TRUE(cached);
  EXPECT_TRUE(cached->arrayTechTreeItems.at(kMeleeDamage).researched);
  EXPECT_FALSE(cached->arrayTechTreeItems.at(kRangedDamage).researched);

  services.intercept = nullptr;
  Restart();
  EXPECT_TRUE(Item(kMeleeDamage).researched);
  EXPECT_FALSE(Item(kRangedDamage).researched) << "the refused item came back from the cache";
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 2) << "the trees came from the cache";
}

}  // namespace
}  // namespace varnokast
