/*
 * Exercises what players earn, buy and own: the tech tree, rewards and their doubling, the free
 * pack, loot boxes and the inventory. Most calls go through the services' request handler with a
 * player's token, or with a battle's credential where a battle reports or asks. Tests set up funds
 * by crediting balances directly and then compare the reply with the balance or the record it
 * should have changed. Ana is signed in by the fixture, and a test that needs a second owner makes
 * one with NewPlayer. Configuration is read from the running services, so most expected amounts
 * follow it instead of being written here.
 */
#include <gmock/gmock.h>

#include "game/account/records/battle_results.h"
#include "game/account/records/wrapper_player_cloud_data.h"
#include "game/progression/loot_boxes/loot_box_records.h"
#include "game/progression/tech_tree/tech_tree_records.h"
#include "platform/online/client/cloud.h"
#include "platform/online/protocol/paths.h"
#include "support/rig.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

using namespace tech_tree_replies;

/// Ids in the shipped Revazaroriv tree.
constexpr int kRevazaroriv = 0;
// These ids also serve as positions in arrayTechTreeItems. Researched checks that the two agree,
// so an item added to the middle of the tree would show up there.
constexpr int kTownCenter = 0;
constexpr int kSwordsman = 12;
constexpr int kMeleeDamage = 21;  ///< needs the swordsman, which is free
constexpr int kRangedDamage = 22;
constexpr int kArmor = 23;  ///< needs both of the others

class MetaEconomy : public testing::Test {
 protected:
  struct Player {
    std::string id;
    std::string token;
  };

  // Keeps the id, by which balances are read, and the token, with which calls are made. The random
  // secret keeps two players of one test from sharing an account.
  Player NewPlayer() {
    const std::string proof = fmt::format(R"({{"secret": "{}", "createAccount": true}})", RandomHex(20));
    const SignInReply reply =
        *FromJson<SignInReply>(services.Handle({HttpMethod::Post, paths::kSignInAnonymously, "", proof}).body);
    return {reply.playerId, reply.accessToken};
  }

  // Scripts are called with an empty object unless arguments are given, so that even a call
  // without arguments has a JSON body.
  HttpResponse Script(const Player& player, const char* name, const std::string& arguments = "{}") {
    return services.Handle({HttpMethod::Post, paths::CloudScript(name), player.token, arguments});
  }

  // Returns the bare reply, for tests that expect the request itself to be refused. Where an
  // outcome of the shop is expected, BoughtAs reads it.
  HttpResponse Buy(const Player& player, int item, const char* script = "BuyTechTreeItemIdWithSoftCurrency",
                   int empire = kRevazaroriv) {
    return Script(player, script, fmt::format(R"({{"argEmpireId": {}, "argTechTreeItemId": {}}})", empire, item));
  }

  // A purchase that the shop turns down is still a reply of 200, with the reason in its response
  // field. Only a request with ids or arguments that make no sense has another status, so this
  // helper insists on 200 before it reads the reason.
  std::string BoughtAs(const Player& player, int item, const char* script = "BuyTechTreeItemIdWithSoftCurrency") {
    const HttpResponse reply = Buy(player, item, script);
    EXPECT_EQ(reply.status, 200) << reply.body;
    return FromJson<BuyTechTreeItemByIdResponse>(reply.body).value().response;
  }

  // Gives one flag for each item, indexed by item id, so that two snapshots can be compared whole.
  std::vector<bool> Researched(const Player& player, int empire = kRevazaroriv) {
    const HttpResponse reply = Script(player, "GetTechTreeEmpireById", fmt::format(R"({{"argEmpireId": {}}})", empire));
    EXPECT_EQ(reply.status, 200) << reply.body;
    std::vector<bool> researched;
    const WraperTechTreeEmpire tree = FromJson<WraperTechTreeEmpire>(reply.body).value();
    for (const WraperTechTreeItem& item : tree.arrayTechTreeItems) {
      // The size before the push is the index that this item is about to take, so the check fails
      // for a gap or a change of order in the ids.
      EXPECT_EQ(item.techTreeItemId, researched.size());
      researched.push_back(item.researched);
    }
    return researched;
  }

  int64_t Soft(const Player& player) { return services.balances.Of(player.id, kSoftCurrencyId); }
  int64_t Hard(const Player& player) { return services.balances.Of(player.id, kHardCurrencyId); }

  // The rig has to come first, since the services are taken from it, and Ana last, since signing
  // her in needs the services.
  Rig rig;
  TestServices& test = rig.Shared<TestServices>();
  Services& services = *test;
  Player ana = NewPlayer();
};

TEST_F(MetaEconomy, ANewPlayerOwnsTheFreeStartersAndBuysTheRestOnceWithEitherCurrency) {
  const WraperTechTreeEmpire tree =
      FromJson<WraperTechTreeEmpire>(Script(ana, "GetTechTreeEmpireById", R"({"argEmpireId": 0})").body).value();
  ASSERT_EQ(tree.arrayTechTreeItems.size(), 24u);
  const WraperTechTreeItem& armor = tree.arrayTechTreeItems[kArmor];
  EXPECT_THAT(armor.arrayTechTreeIdRequeriment, testing::ElementsAre(kMeleeDamage, kRangedDamage));
  EXPECT_FALSE(armor.initiallyResearched);
  // Before any purchase, what she owns is exactly what the tree marks as free, with nothing
  // missing and nothing extra.
  for (const WraperTechTreeItem& item : tree.arrayTechTreeItems) EXPECT_EQ(item.researched, item.initiallyResearched);
  EXPECT_TRUE(tree.arrayTechTreeItems[kTownCenter].researched);

  const int price = tree.arrayTechTreeItems[kMeleeDamage].priceSoftCurrency;
  const int hardPrice = tree.arrayTechTreeItems[kRangedDamage].priceHardCurrency;
  // Seven soft coins too many and not one hard coin to spare: the balances of 7 and 0 below show
  // that each purchase took its own currency, and took the listed price.
  services.balances.Credit(ana.id, kSoftCurrencyId, price + 7);
  services.balances.Credit(ana.id, kHardCurrencyId, hardPrice);
  EXPECT_EQ(BoughtAs(ana, kMeleeDamage), kGoodBuy);
  EXPECT_EQ(BoughtAs(ana, kRangedDamage, "BuyTechTreeItemIdWithHardCurrency"), kGoodBuy);
  EXPECT_EQ(Soft(ana), 7);
  EXPECT_EQ(Hard(ana), 0);
  EXPECT_TRUE(Researched(ana)[kMeleeDamage]);
  EXPECT_TRUE(Researched(ana)[kRangedDamage]);
  // Owning both prerequisites opens the armor for purchase but doesn't give it, because it isn't
  // one of the free items.
  EXPECT_FALSE(Researched(ana)[kArmor]);
  EXPECT_FALSE(Researched(NewPlayer())[kMeleeDamage]) << "what one player buys is his alone";
  EXPECT_FALSE(Researched(ana, 1)[25]) << "nor does it reach his other empire";
}

TEST_F(MetaEconomy, ABattleServerLearnsWhatEachOfItsPlayersOwns) {
  const Player bruno = NewPlayer();
  services.balances.Credit(ana.id, kSoftCurrencyId, 1000);
  ASSERT_EQ(BoughtAs(ana, kMeleeDamage), kGoodBuy);
  // The battle asks with a credential that names its two players, not with the token of either of
  // them.
  const std::string battle = services.tokens.IssueCredential({RandomHex(8), "QueueBattle1vs1", {ana.id, bruno.id}}, 60);
  const HttpResponse reply = services.Handle(
      {HttpMethod::Post, paths::CloudModule(kVarnokastBackend, "GetWrapperPlayerLoginIdPlayerCloudData"), battle,
       fmt::format(R"({{"argListEmpiresIdSelected": [0, 0], "argListPlayerLoginId": ["{}", "{}"]}})", ana.id,
                   bruno.id)});
  ASSERT_EQ(reply.status, 200) << reply.body;
  // The records come in the order of the ids asked for: Ana's first, then Bruno's.
  const auto records = FromJson<std::vector<WrapperPlayerLoginIdPlayerCloudData>>(reply.body).value();
  ASSERT_EQ(records.size(), 2u);
  // Both lists may be absent from a record, so they are checked before they are dereferenced
  // below.
  ASSERT_TRUE(records[0].arrayTechTreeItemsResearched && records[1].arrayTechTreeItemsResearched);
  EXPECT_THAT(*records[0].arrayTechTreeItemsResearched, testing::Contains(kMeleeDamage));
  EXPECT_THAT(*records[1].arrayTechTreeItemsResearched, testing::Not(testing::Contains(kMeleeDamage)));
  EXPECT_THAT(*records[1].arrayTechTreeItemsResearched, testing::Contains(kSwordsman)) << "free starters are owned";
}

TEST_F(MetaEconomy, ARefusedPurchaseSaysWhyAndChangesNothing) {
  // The sum is chosen to fit the prices: it must pay for the melee damage and leave too little for
  // the ranged damage, or the refusals for lack of currency below would turn into purchases.
  services.balances.Credit(ana.id, kSoftCurrencyId, 200);
  ASSERT_EQ(BoughtAs(ana, kMeleeDamage), kGoodBuy);
  const int64_t left = Soft(ana);
  const std::vector<bool> before = Researched(ana);

  // One prerequisite is owned by now and the other is not, so having some of them is not enough.
  EXPECT_EQ(BoughtAs(ana, kArmor), kPrerequisitesMissing);
  EXPECT_EQ(BoughtAs(ana, kMeleeDamage), kAlreadyOwned);
  EXPECT_EQ(BoughtAs(ana, kSwordsman), kAlreadyOwned) << "a free item whose prerequisites are owned is owned";
  EXPECT_EQ(BoughtAs(ana, kRangedDamage), kNotEnoughCurrency);
  EXPECT_EQ(BoughtAs(ana, kRangedDamage, "BuyTechTreeItemIdWithHardCurrency"), kNotEnoughCurrency);
  // The tree has 24 items, so 24 is the first id past its end. The last two pairs hold a valid
  // item and an empire that is refused, which shows that the empire is checked as well.
  for (const auto& [item, empire] : {std::pair(24, kRevazaroriv),
                                     {255, kRevazaroriv},
                                     {-1, kRevazaroriv},
                                     {kRangedDamage, 2},
                                     {kRangedDamage, -1}}) {
    EXPECT_EQ(Buy(ana, item, "BuyTechTreeItemIdWithSoftCurrency", empire).status, 400) << item << " " << empire;
  }
  // An argument left out is refused, not read as item 0.
  EXPECT_EQ(Script(ana, "BuyTechTreeItemIdWithSoftCurrency", R"({"argEmpireId": 0})").status, 400);
  EXPECT_EQ(Soft(ana), left);
  EXPECT_EQ(Researched(ana), before);
}

// Purchases through the real client, all under way together, must not each find the item unowned
// and the coins still there.
TEST_F(MetaEconomy, FiftyPurchasesOfOneItemAtOnceSpendOnce) {
  services.balances.Credit(ana.id, kSoftCurrencyId, 10000);
  Runtime& game = rig.Start("game");
  test.Attach(game);
  Task<> signIn = Authentication::Current().SignInAnonymously(true);
  rig.RunUntil([&] { return signIn.Done(); });
  // The token is left empty because this player's calls go through the client. The id is enough to
  // read his balance.
  const Player me{Authentication::Current().PlayerId(), ""};
  // The credit has to cover more than one price, or a lack of coins could stop the second purchase
  // and hide that it was let through.
  services.balances.Credit(me.id, kSoftCurrencyId, 1000);

  std::vector<Task<BuyTechTreeItemByIdResponse>> purchases;
  for (int index = 0; index < 50; ++index) {
    // Item 21 is kMeleeDamage, written out because the arguments are a literal. No call is awaited
    // before the last one is made.
    purchases.push_back(CallCloudScript<BuyTechTreeItemByIdResponse>(
        "BuyTechTreeItemIdWithSoftCurrency", ParseJson(R"({"argEmpireId": 0, "argTechTreeItemId": 21})")));
  }
  rig.RunUntil([&] { return std::ranges::all_of(purchases, [](const auto& task) { return task.Done(); }); });
  const auto bought = std::ranges::count_if(purchases, [](auto& task) { return task.Result().response == kGoodBuy; });
  // One good answer alone would not show that the others were free of charge, so the balance is
  // checked for a single price as well.
  EXPECT_EQ(bought, 1);
  // The price is read with Ana's token, since the player who bought has none here.
  const WraperTechTreeEmpire tree =
      FromJson<WraperTechTreeEmpire>(Script(ana, "GetTechTreeEmpireById", R"({"argEmpireId": 0})").body).value();
  EXPECT_EQ(Soft(me), 1000 - tree.arrayTechTreeItems.at(kMeleeDamage).priceSoftCurrency);
  (void)game;
}

// Follows one balance through two rewards. A claim uses up the last reward, a new reward can be
// claimed afresh, and a reward that paid nothing leaves nothing to claim.
TEST_F(MetaEconomy, OnlyTheLastRecordedRewardIsDoubledAndOnlyOnce) {
  EXPECT_EQ(Script(ana, "Claimx2SoftHardCurrency").status, 409) << "there is nothing to double yet";

  const Player bruno = NewPlayer();
  const std::string duel = services.tokens.IssueCredential({RandomHex(8), "QueueBattle1vs1", {ana.id, bruno.id}}, 60);
  const BattleResultsRequest outcome{{ana.id}, {bruno.id}, {{}}, {{}}, 150, "LeaderBoardBattle1vs1"};
  ASSERT_EQ(services
                .Handle({HttpMethod::Post, paths::CloudModule(kVarnokastBackend, "ProcessBattleResults"), duel,
                         ToJson(outcome)})
                .status,
            200);
  // Ana started with no coins, so her whole balance is what the battle paid.
  const int64_t won = Soft(ana);
  ASSERT_GT(won, 0);
  const HttpResponse doubled = Script(ana, "Claimx2SoftHardCurrency");
  EXPECT_EQ(doubled.status, 200) << doubled.body;
  // With 50 won, the claim brings the balance to 100, and the refused second claim leaves it
  // there.
  EXPECT_EQ(Soft(ana), 2 * won);
  EXPECT_EQ(Script(ana, "Claimx2SoftHardCurrency").status, 409);
  EXPECT_EQ(Soft(ana), 2 * won);

  // A campaign tier is reported with the player's own token, while the battle above was reported
  // with the credential of the battle.
  const auto campaign = [&] {
    return services.Handle({HttpMethod::Post, paths::CloudModule(kVarnokastBackend, "DoneDifficultTierCampaignStage"),
                            ana.token, R"({"argCampaignId": 0, "argCampaignStageId": 0, "argDifficultTierIndex": 0})"});
  };
  ASSERT_EQ(campaign().status, 200);
  // The balance stood at twice the battle's reward, so what lies above that is the tier's pay
  // alone.
  const int64_t paid = Soft(ana) - 2 * won;
  EXPECT_EQ(Script(ana, "Claimx2SoftHardCurrency").status, 200);
  // The claim adds the tier's pay once more and leaves the battle's out. With 50 won and 30 paid,
  // the balance is 160; doubling the whole of it would give 260.
  EXPECT_EQ(Soft(ana), 2 * won + 2 * paid);
  ASSERT_EQ(campaign().status, 200);
  EXPECT_EQ(Script(ana, "Claimx2SoftHardCurrency").status, 409) << "a tier won again paid nothing";
}

// The rewards panel doubles the coins that it shows, the battle's and its quests' tiers together: the doubling pays
// that much again, so that the counter and the balance agree.
TEST_F(MetaEconomy, ADoublingPaysAgainTheCoinsShownWithTheQuestsTiers) {
  const Player bruno = NewPlayer();
  const std::string duel = services.tokens.IssueCredential({RandomHex(8), "QueueBattle1vs1", {ana.id, bruno.id}}, 60);
  // The season's one quest, whose first tier this battle finishes.
  const BattleResultsRequest outcome{{ana.id}, {bruno.id}, {{7, 10000}}, {{}}, 150, "LeaderBoardBattle1vs1"};
  const HttpResponse reply = services.Handle(
      {HttpMethod::Post, paths::CloudModule(kVarnokastBackend, "ProcessBattleResults"), duel, ToJson(outcome)});
  ASSERT_EQ(reply.status, 200) << reply.body;
  // This is the sum that the reply reports to the winner. The next check ties it to the balance,
  // which held nothing before the battle.
  const int64_t shown = FromJson<BattleResultsResponse>(reply.body).value().winningPlayerData.at(0).softCurrencyGet;
  ASSERT_EQ(Soft(ana), shown);
  // Without this check the test would still pass if no quest had paid, and it would then say
  // nothing about quests.
  ASSERT_GT(shown, services.configuration.rewards.win.softCurrency) << "a quest's tier was paid beside the battle";
  ASSERT_EQ(Script(ana, "Claimx2SoftHardCurrency").status, 200);
  EXPECT_EQ(Soft(ana), 2 * shown);
}

TEST_F(MetaEconomy, TheDevelopersGrantIsRefusedUnlessTheServicesAllowIt) {
  // The configuration is loaded afresh here, so the check is of the shipped setting and not of
  // what the rig may have set for its tests.
  EXPECT_FALSE(ServicesConfiguration::Load().developerGrant.allowed);
  EXPECT_EQ(Script(ana, "AddSoftHardCurrencysToPlayerForTest").status, 403);
  EXPECT_EQ(Soft(ana), 0);
  // The running services read the setting at the call, so it takes effect without a restart.
  services.configuration.developerGrant.allowed = true;
  EXPECT_EQ(Script(ana, "AddSoftHardCurrencysToPlayerForTest").status, 200);
  EXPECT_EQ(Soft(ana), services.configuration.developerGrant.softCurrency);
  EXPECT_EQ(Hard(ana), services.configuration.developerGrant.hardCurrency);
}

TEST_F(MetaEconomy, TheFreePackIsGivenOnceInItsPeriod) {
  // The reference is needed: the period is changed in the services' own configuration, and a copy
  // would leave them on the old one.
  FreePackConfiguration& pack = services.configuration.freePack;
  pack.everySeconds = 60;
  ASSERT_GT(pack.softCurrency, 0);
  EXPECT_EQ(Script(ana, "ClaimFreeSoftHardCurrency").status, 200);
  EXPECT_EQ(Script(ana, "ClaimFreeSoftHardCurrency").status, 409);
  EXPECT_EQ(Soft(ana), pack.softCurrency);
  // The clock is moved 61 seconds for a period of 60, so the test doesn't depend on what happens
  // exactly at the boundary.
  test.SkipAhead(pack.everySeconds + 1);
  EXPECT_EQ(Script(ana, "ClaimFreeSoftHardCurrency").status, 200);
  EXPECT_EQ(Soft(ana), 2 * pack.softCurrency);
}

// A credit that would pass the limit is cut to it, not refused: 5 below the limit plus 100 ends at
// the limit, and the other 95 are lost. A single credit of INT64_MAX must end there too.
TEST_F(MetaEconomy, BalancesStopAtWhatTheGamesCopyHolds) {
  services.balances.Credit(ana.id, kSoftCurrencyId, Balances::kMostOfACurrency - 5);
  services.balances.Credit(ana.id, kSoftCurrencyId, 100);
  EXPECT_EQ(Soft(ana), Balances::kMostOfACurrency);
  services.balances.Credit(ana.id, kHardCurrencyId, INT64_MAX);
  EXPECT_EQ(Hard(ana), Balances::kMostOfACurrency);
}

TEST_F(MetaEconomy, AGrayChestCostsItsKeysAndCreditsWhatItGave) {
  // The chest is asked for by a number of keys, which the services turn into a number of chests
  // and a price.
  const auto open = [&](int keys) {
    return services.Handle({HttpMethod::Post, paths::CloudModule(kVarnokastBackend, "OpenLootBoxChestGray"), ana.token,
                            fmt::format(R"({{"argNumberOfKeys": {}}})", keys)});
  };
  const LootBoxConfiguration& chest = services.configuration.lootBoxChestGray;
  const int price = chest.keysPerChest * chest.softCurrencyPerKey;
  ASSERT_GT(price, 0);
  // One coin less than two chests cost, which still pays for the single chest opened further down.
  services.balances.Credit(ana.id, kSoftCurrencyId, price * 2 - 1);
  EXPECT_EQ(open(chest.keysPerChest * 2).status, 402) << "one soft coin short";
  // The keys must make up whole chests, at least one and fewer than eleven. Eleven chests are also
  // more than she can pay for, yet the answer is 400 and not 402, so the number is judged before
  // the funds.
  for (const int keys : {0, -10, chest.keysPerChest - 1, chest.keysPerChest + 1, chest.keysPerChest * 11}) {
    EXPECT_EQ(open(keys).status, 400) << keys;
  }
  EXPECT_EQ(Soft(ana), price * 2 - 1);

  const HttpResponse reply = open(chest.keysPerChest);
  ASSERT_EQ(reply.status, 200) << reply.body;
  const auto opened = FromJson<std::vector<WrapperItemsGetFromLootBox>>(reply.body).value();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_GE(opened[0].bonusRewardSoftCurrency, 40) << "the first draw always gives soft currency";
  // She had two prices less one coin and paid one price. With a price of 100 and a bonus of 40,
  // that is 199 - 100 + 40 = 139, which is price - 1 + bonus.
  EXPECT_EQ(Soft(ana), price - 1 + opened[0].bonusRewardSoftCurrency);
  EXPECT_EQ(Hard(ana), opened[0].bonusRewardHardCurrency);
  // One page of 20 has to hold everything the chest gave, and the items must be stored in the
  // order in which the reply lists them.
  const InventoryPage inventory = services.inventory.Page(ana.id, 0, 20);
  ASSERT_EQ(inventory.items.size(), opened[0].listWrapperItemsWon.size());
  for (size_t index = 0; index < inventory.items.size(); ++index) {
    EXPECT_EQ(inventory.items[index].inventoryItemId, opened[0].listWrapperItemsWon[index].objectCloudInventoryId);
  }
}

TEST_F(MetaEconomy, TheInventoryIsReadTwentyEntriesAPage) {
  const Player bruno = NewPlayer();
  // Names repeat after seven, so the 45 entries show that owning an item twice takes two entries
  // and that equal names don't confuse the paging.
  for (int index = 0; index < 45; ++index) services.inventory.Add(ana.id, fmt::format("ITEM_{}", index % 7));
  services.inventory.Add(bruno.id, "NOT_ANAS");
  std::vector<std::string> read;
  std::vector<size_t> pages;
  // Zero asks for the first page. After that, the cursor is the id of the last entry read, and the
  // next page begins behind it, so no entry is read twice.
  int64_t after = 0;
  for (bool more = true; more;) {
    const HttpResponse reply = services.Handle(
        {HttpMethod::Post, paths::kInventory, ana.token, fmt::format(R"({{"after": {}, "count": 20}})", after)});
    ASSERT_EQ(reply.status, 200) << reply.body;
    const InventoryPage page = FromJson<InventoryPage>(reply.body).value();
    pages.push_back(page.items.size());
    for (const InventoryEntry& entry : page.items) read.push_back(entry.inventoryItemId);
    // An empty page has no last entry to go on from. This check comes before back() and also ends
    // the loop if the services kept promising more.
    ASSERT_FALSE(page.items.empty());
    after = page.items.back().playersInventoryItemId;
    more = page.hasMore;
  }
  EXPECT_THAT(pages, testing::ElementsAre(20, 20, 5));
  ASSERT_EQ(read.size(), 45u);
  for (int index = 0; index < 45; ++index) EXPECT_EQ(read[index], fmt::format("ITEM_{}", index % 7));
  // A count has to lie between 1 and 20, and these two are its nearest neighbours outside.
  for (const int count : {0, 21}) {
    EXPECT_EQ(
        services.Handle({HttpMethod::Post, paths::kInventory, ana.token, fmt::format(R"({{"count": {}}})", count)})
            .status,
        400);
  }
}

}  // namespace
}  // namespace varnokast
