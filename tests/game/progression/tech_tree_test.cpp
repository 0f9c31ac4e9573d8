/*
 * Drives tech tree purchases from three sides: what the phone shows at once, what the services
 * hold, and what the cache in the preferences keeps for the next start. The purchase tests credit
 * coins in the services, restart so that the phone reads them, pick the tree to manage and buy,
 * some with intercepted replies for refusals and failures. Running the rig lets answers arrive, so
 * checks placed before it see the phone's own guess and checks after it the settled state. The
 * number of GetTechTreeEmpireById calls tells whether a start used the cache: fetching both trees
 * makes two.
 */
#include <gmock/gmock.h>

#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/progression/currencies/currency_animation_add.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/currencies/panel_buy_soft_hard_currency.h"
#include "game/progression/tech_tree/button_tech_tree_item.h"
#include "game/progression/tech_tree/draw_line_connection.h"
#include "game/progression/tech_tree/manage_tech_tree_empire.h"
#include "game/progression/tech_tree/panel_tech_tree.h"
#include "game/progression/tech_tree/preview_object_3d_tech_tree.h"
#include "game/progression/tech_tree/so_tech_tree_empire.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "platform/base/codec.h"
#include "platform/online/client/authentication.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "support/expect_log.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

constexpr int kMeleeDamage = 21;  ///< bought in the Revazaroriv tree; needs the free swordsman
// The id after this one, 23, serves as the item that cannot be bought yet, because its
// prerequisites are missing.
constexpr int kRangedDamage = 22;

// Members initialise in order, so the game is already launched when a test's body begins, and each
// test waits for home itself. Restart begins a new run on the same rig, so the services' records
// and the preferences carry over.
class TechTree : public testing::Test {
 protected:
  void Restart() {
    rig.Stop(*phone);
    phone = &LaunchGame(rig);
    WaitForHome(rig);
    // Home can be up before the trees are in, so this waits for them as well. It suits only starts
    // whose loads succeed.
    rig.RunUntil([&] { return LoadsDone(); });
  }
  // The version is absent, read here as -1, until a load has brought in every tree. A start whose
  // load fails leaves it absent even if an earlier run had stored it.
  bool LoadsDone() { return Prefs().GetInt(ManageTechTreeEmpire::kLocalActualGameVersion, -1) != -1; }

  static SOEmpire& Revazaroriv() { return *DictionarySOEmpiresLobby::Instance->arraySOEmpires.at(0); }
  static SOTechTreeItem& Item(int id) { return *Revazaroriv().soTechTreeEmpire->Find(id); }
  static EconomyManager& Economy() { return *EconomyManager::Instance; }
  static ManageTechTreeEmpire& Manager() { return *ManageTechTreeEmpire::Instance; }
  /// The purchase on the phone of an item of the tree shown.
  static bool Buy(int id) {
    // True means that the phone went ahead, not that the services agreed. The button is looked up
    // in the tree being managed, so a test picks the tree again after a Restart before it buys.
    return Manager().GetButtonTechTreeItemFromSOTechTreeItemId(id)->BuyTechnologyWithSoftCurrency();
  }
  std::string Me() const { return Authentication::Current().PlayerId(); }
  int64_t ServicesSoft() { return services->balances.Of(Me(), kSoftCurrencyId); }

  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  // A pointer, since Restart puts the new run in its place.
  Runtime* phone = &LaunchGame(rig);
};

TEST_F(TechTree, TheTreesLoadOnceTheLoginDataIsInAndComeFromTheCacheUntilItWillNotDo) {
  WaitForHome(rig);
  rig.RunUntil([&] { return LoadsDone(); });
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 2);
  EXPECT_TRUE(Item(0).researched) << "a free starter is owned";
  EXPECT_FALSE(Item(kMeleeDamage).researched);

  Restart();
  // Still two, so both trees were read from the cache.
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 2);
  // Only the second empire's cache is spoiled, yet both trees are fetched anew each time, so the
  // count goes 4, 6, 8. One sample breaks off inside an object and another is an array where an
  // object is expected.
  for (int fetches = 2; const char* broken : {"", "{\"arrayTechTreeItems\": [{\"techTree", "[]"}) {
    Prefs().SetString(ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(1), broken);
    Restart();
    EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), fetches += 2) << broken;
  }
  // The cache is of the player who signed in here last, which the next one need not be.
  Prefs().SetString("PreviousPlayerIdLogin", "SomeoneElse");
  Restart();
  // The 8 from before and two more: another player's cache is not used for either tree.
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 10);
  // Ids that no item has, from the cache or a reply, are left out.
  Prefs().SetString(ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(0),
                    R"({"arrayTechTreeItems": [{"techTreeItemId": 200, "researched": true}]})");
  Restart();
  EXPECT_FALSE(Item(kMeleeDamage).researched);
}

TEST_F(TechTree, APurchaseIsMadeOnThePhoneAtOnceAndKeptOnlyIfTheServicesAgree) {
  WaitForHome(rig);
  services->balances.Credit(Me(), kSoftCurrencyId, 1000);
  // The phone learns of the credit only when it signs in again.
  Restart();
  ASSERT_EQ(Economy().SoftCurrencyQuantity(), 1000);
  Manager().SetSOTechTreeEmpireToManage(Revazaroriv());

  EXPECT_FALSE(Buy(0)) << "owned already";
  EXPECT_FALSE(Buy(kRangedDamage + 1)) << "prerequisites";
  ASSERT_TRUE(Buy(kMeleeDamage));
  const int price = Item(kMeleeDamage).priceSoftCurrency;
  // Checked before the rig runs, so no answer has come yet: the phone takes the price and marks
  // the item by itself.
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
                                     HttpResponse{200, R"({"response": "PrerequisitesMissing"})"},
                                     HttpResponse{200, R"({"response": "AlreadyOwned"})"},
                                     HttpResponse{400, R"({"code": 400, "reason": "BadRequest"})"},
                                     HttpResponse{500, R"({"code": 500, "reason": "ServiceFailure"})"}}) {
    // Only purchases get the prepared answer; an empty optional passes other requests on to the
    // services.
    services.intercept = [=](const ServiceRequest& request) {
      return request.path.ends_with("WithSoftCurrency") ? std::optional(answer) : std::nullopt;
    };
    // Each later round can buy only because the round before gave back both the item and its
    // price.
    ASSERT_TRUE(Buy(kRangedDamage));
    rig.Run(1);
    EXPECT_FALSE(Item(kRangedDamage).researched) << answer.body;
    EXPECT_EQ(Economy().SoftCurrencyQuantity(), 1000 - price);
    // A refusal comes with status 200 and its reason in the body, which the player is shown; the
    // 400 and 500 replies carry no such field to compare.
    if (answer.status == 200) {
      EXPECT_THAT(Hand(rig).TextOf("PanelInformation/Message"),
                  testing::HasSubstr(FromJson<BuyTechTreeItemByIdResponse>(answer.body)->response));
    }
  }
  EXPECT_EQ(ServicesSoft(), 1000 - price);
}

TEST_F(TechTree, AShortBalanceSaysWhatIsMissingAndExactlyThePriceLeavesNothing) {
  WaitForHome(rig);
  services->balances.Credit(Me(), kSoftCurrencyId, 30);
  Restart();
  Manager().SetSOTechTreeEmpireToManage(Revazaroriv());
  const int price = Item(kMeleeDamage).priceSoftCurrency;
  // Guards the sums below. With a price of 50, for example, the panel would say "x 20" and the
  // later credit would be 20.
  ASSERT_GT(price, 30);
  // What lacks a prerequisite stops before the balance is looked at.
  EXPECT_FALSE(Buy(kRangedDamage + 1));
  rig.Run(1);
  EXPECT_FALSE(PanelEnoughSoftCurrency::Instance->IsOpen());
  EXPECT_FALSE(Buy(kMeleeDamage));
  rig.Run(1);
  EXPECT_TRUE(PanelEnoughSoftCurrency::Instance->IsOpen());
  EXPECT_EQ(Hand(rig).TextOf("PanelEnoughSoftCurrency/Missing/Amount"), fmt::format("x {}", price - 30));
  EXPECT_FALSE(Item(kMeleeDamage).researched);
  EXPECT_EQ(Economy().SoftCurrencyQuantity(), 30);
  // A short balance is refused on the phone, with no request sent.
  EXPECT_EQ(services.CallsTo("BuyTechTreeItemIdWithSoftCurrency"), 0);

  // Tops the balance up to exactly the price, the edge where a check that demanded more than the
  // price would refuse.
  services->balances.Credit(Me(), kSoftCurrencyId, price - 30);
  Restart();
  Manager().SetSOTechTreeEmpireToManage(Revazaroriv());
  EXPECT_TRUE(Buy(kMeleeDamage));
  EXPECT_EQ(Economy().SoftCurrencyQuantity(), 0);
  rig.Run(1);
  EXPECT_EQ(ServicesSoft(), 0);
  EXPECT_TRUE(Item(kMeleeDamage).researched);
}

TEST_F(TechTree, APurchaseThatTheServicesKeptButNeverAnsweredIsFoundAtTheNextStart) {
  WaitForHome(rig);
  services->balances.Credit(Me(), kSoftCurrencyId, 1000);
  Restart();
  Manager().SetSOTechTreeEmpireToManage(Revazaroriv());
  // The services keep the purchase, and the answer is lost on the way back.
  services.intercept = [&, me = Me()](const ServiceRequest& request) -> std::optional<HttpResponse> {
    if (!request.path.ends_with("WithSoftCurrency")) return std::nullopt;
    // Buys directly in the services' store and then hides the success behind a 500, so the
    // services have charged while the phone gives the coins back.
    EXPECT_EQ(services->techTrees.Buy(me, 0, kMeleeDamage, kSoftCurrencyId).response, tech_tree_replies::kGoodBuy);
    return HttpResponse{500, R"({"code": 500, "reason": "ServiceFailure"})"};
  };
  ASSERT_TRUE(Buy(kMeleeDamage));
  rig.Run(1);
  const int price = Item(kMeleeDamage).priceSoftCurrency;
  EXPECT_FALSE(Item(kMeleeDamage).researched) << "given back for now";
  EXPECT_EQ(ServicesSoft(), 1000 - price);

  services.intercept = nullptr;
  Restart();
  // Two fetches from before the purchase and two now.
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 4) << "the cache was not trusted";
  EXPECT_TRUE(Item(kMeleeDamage).researched);
  EXPECT_EQ(Economy().SoftCurrencyQuantity(), 1000 - price);

  // One that was answered leaves the cache trusted again.
  Manager().SetSOTechTreeEmpireToManage(Revazaroriv());
  ASSERT_TRUE(Buy(kRangedDamage));
  rig.Run(1);
  Restart();
  // No new fetch, so the answered purchase was written to the cache and read back from it.
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 4);
  EXPECT_TRUE(Item(kRangedDamage).researched);
}

TEST_F(TechTree, ARefusalThatComesAfterAnotherPurchaseWasAgreedLeavesTheCacheAsTheServicesHoldIt) {
  WaitForHome(rig);
  services->balances.Credit(Me(), kSoftCurrencyId, 1000);
  Restart();
  Manager().SetSOTechTreeEmpireToManage(Revazaroriv());
  // The second purchase is refused, after the first has been agreed and cached while the second was still unanswered.
  services.intercept = [](const ServiceRequest& request) -> std::optional<HttpResponse> {
    // Tells the two purchases apart by the item id in the request's body; the melee one goes
    // through to the services.
    if (request.body.find(fmt::format("\"argTechTreeItemId\":{}", kRangedDamage)) == std::string_view::npos) {
      return std::nullopt;
    }
    return HttpResponse{200, R"({"response": "NotEnoughCurrency"})"};
  };
  ASSERT_TRUE(Buy(kMeleeDamage));
  // Bought before the rig runs, so both requests are open together and the phone already shows
  // this item as owned when the first answer is cached.
  ASSERT_TRUE(Buy(kRangedDamage));
  rig.Run(1);
  ASSERT_EQ(services.CallsTo("BuyTechTreeItemIdWithSoftCurrency"), 2);
  const auto cached =
      FromJson<WraperTechTreeEmpire>(Prefs().GetString(ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(0)));
  ASSERT_TRUE(cached);
  // The cached array is indexed by item id here, which works only while each item sits at the
  // position of its id.
  EXPECT_TRUE(cached->arrayTechTreeItems.at(kMeleeDamage).researched);
  EXPECT_FALSE(cached->arrayTechTreeItems.at(kRangedDamage).researched);

  services.intercept = nullptr;
  Restart();
  EXPECT_TRUE(Item(kMeleeDamage).researched);
  EXPECT_FALSE(Item(kRangedDamage).researched) << "the refused item came back from the cache";
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 2) << "the trees came from the cache";
}

TEST_F(TechTree, AnAgreedPurchaseIsCachedForTheEmpireItWasMadeInThoughAnotherIsShownWhenTheAnswerComes) {
  WaitForHome(rig);
  services->balances.Credit(Me(), kSoftCurrencyId, 1000);
  Restart();
  SOEmpire& second = *DictionarySOEmpiresLobby::Instance->arraySOEmpires.at(1);
  // Kept to show afterwards that the second empire's cache did not change by a single character.
  const std::string secondCached = Prefs().GetString(ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(1));
  Manager().SetSOTechTreeEmpireToManage(Revazaroriv());
  ASSERT_TRUE(Buy(kMeleeDamage));
  // Switched before the rig runs, so the answer finds another tree on show.
  Manager().SetSOTechTreeEmpireToManage(second);
  rig.Run(1);
  ASSERT_EQ(services.CallsTo("BuyTechTreeItemIdWithSoftCurrency"), 1);
  const auto cached =
      FromJson<WraperTechTreeEmpire>(Prefs().GetString(ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(0)));
  ASSERT_TRUE(cached);
  EXPECT_TRUE(cached->arrayTechTreeItems.at(kMeleeDamage).researched);
  EXPECT_EQ(Prefs().GetString(ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(1)), secondCached);
  Restart();
  EXPECT_TRUE(Item(kMeleeDamage).researched);
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 2) << "the trees came from the cache";
}

TEST_F(TechTree, ALoadThatFailsPartWayFetchesEveryTreeAgainNextTime) {
  WaitForHome(rig);
  rig.RunUntil([&] { return LoadsDone(); });
  ASSERT_EQ(services.CallsTo("GetTechTreeEmpireById"), 2);
  // The first tree is fetched again, since its cache is lost, and the second fails; the second's cache still reads.
  Prefs().SetString(ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(0), "");
  services.intercept = [](const ServiceRequest& request) -> std::optional<HttpResponse> {
    // Fails the second empire's fetch alone; other requests, the first empire's among them, go
    // through.
    if (!request.path.ends_with("GetTechTreeEmpireById") ||
        request.body.find("\"argEmpireId\":1") == std::string_view::npos) {
      return std::nullopt;
    }
    return HttpResponse{500, R"({"code": 500, "reason": "ServiceFailure"})"};
  };
  {
    const ExpectLog failed("Failure in a task");
    // Restart would wait for the loads to finish, which cannot happen here, so its steps are
    // repeated with a fixed run of two seconds at the end.
    rig.Stop(*phone);
    phone = &LaunchGame(rig);
    WaitForHome(rig);
    rig.Run(2);
  }
  // Two at first, then one that worked and one that failed, since an intercepted call is counted
  // too.
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 4);
  EXPECT_FALSE(LoadsDone()) << "the version is not stored while a tree is missing";
  EXPECT_TRUE(
      FromJson<WraperTechTreeEmpire>(Prefs().GetString(ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(0))))
      << "the tree fetched before the failure is kept";

  services.intercept = nullptr;
  Restart();
  // Both again, though the first tree's cache reads well: after a failed load neither cache is
  // used.
  EXPECT_EQ(services.CallsTo("GetTechTreeEmpireById"), 6);
}

TEST_F(TechTree, ProgressCountsTheItemsOwnedAndATreeWithoutItemsHasNone) {
  WaitForHome(rig);
  const SOTechTreeEmpire& empty = MakeAsset<SOTechTreeEmpire>();
  // With no items there is nothing to divide by: progress is 0, yet the tree counts as full
  // because no item in it is left to research.
  EXPECT_EQ(empty.GetTechTreeResearchProgress(), 0);
  EXPECT_TRUE(empty.GetIfTechTreeIsFullReasearched());

  SOTechTreeEmpire& tree = MakeAsset<SOTechTreeEmpire>();
  for (int index = 0; index < 10; ++index) {
    SOTechTreeItem& item = MakeAsset<SOTechTreeItem>();
    // Items 0 to 3 are owned, which is 4 of 10; counting the free fifth one would give 0.5.
    item.researched = index < 4;
    // A free item still waiting for what it needs is not owned yet.
    item.initiallyResearched = index == 4;
    tree.arrayTechTreeItems.push_back(item);
  }
  EXPECT_FLOAT_EQ(tree.GetTechTreeResearchProgress(), 0.4f);
  EXPECT_FALSE(tree.GetIfTechTreeIsFullReasearched());
}

TEST_F(TechTree, EachEmpiresTreeIsScrolledCentredAndBoughtFromByTouch) {
  WaitForHome(rig);
  services->balances.Credit(Me(), kSoftCurrencyId, 1000);
  Restart();
  AddGraphics();
  Hand hand(rig);
  hand.Press("OpenEmpires");
  // Renamed so that the path in the next press picks out this card.
  FindByName("Cards")->Child(1).name = "Second";
  hand.Press("Second/OpenTechTree");
  rig.RunUntil([] { return PanelTechTree::Instance->IsOpen(); });
  rig.Run(1);
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
  Screenshot(rig, "tech_tree_zovezivuzir");
  hand.Press("LeaveTechTree");
  FindByName("Cards")->Child(0).name = "First";
  hand.Press("First/OpenTechTree");
  rig.RunUntil([] { return PanelTechTree::Instance->IsOpen(); });
  rig.Run(1);
  // The second empire's tree was opened first, so this shows that the screen switches trees.
  ASSERT_EQ(Manager().soEmpireSelected.Get(), &Revazaroriv());
  Screenshot(rig, "tech_tree_revazaroriv");
  // A line turns through two corners, or goes straight down with none where the two buttons stand one above the
  // other; either way each item keeps the fraction that it was given.
  const auto lines = Shown<DrawLineConnection>();
  ASSERT_EQ(lines.size(), 24u);
  for (const Ref<DrawLineConnection>& line : lines) {
    const std::vector<std::string> corners{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
    const auto shown = std::ranges::count_if(
        corners, [&](const std::string& corner) { return line->GetObject().Find(corner)->IsActive(); });
    const bool straight = line->rectTransformInit->at.x == line->rectTransformFinish->at.x;
    EXPECT_EQ(shown, straight ? 0 : 2) << line->GetObject().Path();
  }
  for (const Ref<SOTechTreeItem>& each : Revazaroriv().soTechTreeEmpire->ArrayTechTreeItems()) {
    // These fractions are exact in binary, so floats can be compared with == here.
    for (const float fraction : each->positionXVerticalConection)
      EXPECT_TRUE(fraction == 0 || fraction == 0.5f || fraction == 1) << each->Name();
  }

  // The item lies below the screen: a drag brings it up, and a press on it centres the canvas on it.
  const std::string item = "Buttonmelee_damage_3";
  const Vec2 middle = Vec2(1280, 720) * 0.5f;
  // Each drag goes from (340, 210) to (940, 510), and the loop ends as soon as the button can be
  // pressed.
  for (int drag = 0; drag < 4 && !hand.CanReach(item); ++drag)
    hand.Drag(middle - Vec2(300, 150), middle + Vec2(300, 150));
  hand.Press(item);
  rig.Run(2);
  const Vec2 view = FindByName("Canvas")->GetComponent<UiRect>()->ScreenRect().Center();
  EXPECT_LT(Length(hand.PixelOf(item) - view), 40) << "the canvas glides to centre the item pressed";
  EXPECT_TRUE(hand.CanReach("PanelTechnologyTechTreeDescriptionBasic/Prices/Coins"));
  Screenshot(rig, "tech_tree_described");

  const int price = Item(kMeleeDamage).priceSoftCurrency;
  hand.Press("PanelTechnologyTechTreeDescriptionBasic/Prices/Coins");
  // Short enough to catch the coins while they still fall.
  rig.Run(0.1f);
  EXPECT_THAT(FindAllByType<CurrencyAnimationRemove>(), testing::Not(testing::IsEmpty())) << "coins fall as it pays";
  Screenshot(rig, "tech_tree_bought");
  rig.Run(2);
  EXPECT_TRUE(Item(kMeleeDamage).researched);
  EXPECT_FALSE(hand.CanReach("PanelTechnologyTechTreeDescriptionBasic/Prices/Coins")) << "nothing is left to buy";
  EXPECT_EQ(hand.TextOf("PanelContainerCurrenciesTechTree/Coins/Amount"), std::to_string(1000 - price));
  EXPECT_EQ(ServicesSoft(), 1000 - price);

  // The armour needs the ranged damage too, which flashes; nothing is bought.
  hand.Press("Buttonarmor_3");
  hand.Press("PanelTechnologyTechTreeDescriptionBasic/Prices/Coins");
  rig.Step(3);
  const auto flashing = [](const char* button) {
    return FindByName(button)->Find("Flash")->GetComponent<UiImage>()->color.a > 0;
  };
  EXPECT_TRUE(flashing("Buttonranged_damage_3")) << "the missing prerequisite";
  EXPECT_FALSE(flashing("Buttonmelee_damage_3")) << "the one that is owned";
  // Three frames after the press a panel could still be on its way in, hence the check for opening
  // as well.
  EXPECT_FALSE(PanelEnoughSoftCurrency::Instance->IsOpen() || PanelEnoughSoftCurrency::Instance->IsOpening())
      << "the balance is not looked at";
  EXPECT_FALSE(Item(kRangedDamage + 1).researched);
  EXPECT_EQ(Economy().SoftCurrencyQuantity(), 1000 - price);

  // A unit's item shows its model in the preview; one that cannot be had shows it dark.
  Manager().GetButtonTechTreeItemFromSOTechTreeItemId(12)->OpenPanelTechTreeDescription();
  PreviewObject3DTechTree& preview = *PreviewObject3DTechTree::Instance;
  // Collects the distinct materials of the model shown, so a set holding just the blocked one
  // proves that every renderer wears it.
  const auto materials = [&] {
    std::set<const Material*> used;
    for (const Ref<MeshRenderer>& renderer : preview.Shown()->GetComponentsInChildren<MeshRenderer>()) {
      used.insert(renderer->material.Get());
    }
    return used;
  };
  ASSERT_TRUE(preview.Shown());
  EXPECT_FALSE(materials().contains(preview.materialTechTreePreview3DBlocked.Get())) << "an owned unit";
  rig.Run(1);
  Screenshot(rig, "tech_tree_unit");
  // The cast to a reference throws if item 12 is not a unit's, instead of giving a null.
  const auto& unit = dynamic_cast<const SOTechTreeItemUnit&>(Item(12));
  preview.SetupUnitPreview(*unit.soUnitCreateCost, 2, true);
  EXPECT_THAT(materials(), testing::ElementsAre(preview.materialTechTreePreview3DBlocked.Get()));
  // The picture in the interface is tinted too, not just the model's materials.
  EXPECT_EQ(Color(preview.arrayRawImagesPreview3D.at(0)->color), Color(preview.materialTechTreePreview3DBlockedUI));
}

}  // namespace
}  // namespace varnokast
