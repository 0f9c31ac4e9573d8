/*
 * Sells chests for soft currency and draws what they hold. The table of draws is read and checked
 * once, at construction, and every opening rolls through it with one shared random generator. An
 * opening takes the price, draws each chest, and books its items and currencies in one
 * transaction. The request supplies only the number of keys; prices and chances come from
 * configuration and content.
 */
#include "services/economy/loot_boxes.h"

#include "game/account/records/cloud_replies.h"
#include "platform/base/codec.h"
#include "platform/content/library.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {
namespace {

// Fails at construction on values that would otherwise break an opening halfway: `Inventory::Add`
// throws on an empty or overlong id, and a uniform distribution is undefined when its least is
// above its most.
void RequireValid(const Node& table, const std::vector<WrapperLootBoxRewards>& draws) {
  const auto chance = [&](float possibility) {
    // The range is tested and then negated, so that NaN, for which both comparisons are false,
    // fails as well.
    if (!(possibility >= 0 && possibility <= 1)) table.Fail("a chance lies between 0 and 1");
  };
  for (const WrapperLootBoxRewards& draw : draws) {
    for (const WrapperRewardObject& object : draw.arrayWrapperRewardObject) {
      chance(object.possibility);
      if (object.objectCloudInventoryId.empty() || object.objectCloudInventoryId.size() > Inventory::kLongestItemId) {
        table.Fail("an object needs an inventory id of at most 64 characters");
      }
    }
    // Both currency rewards are unpacked into tuples of the same three numbers, so one loop body
    // checks them both.
    for (const auto& [possibility, least, most] :
         {std::tuple(draw.wrapperRewardSoftCurrency.possibilityToWinCurrency,
                     draw.wrapperRewardSoftCurrency.minQuantity, draw.wrapperRewardSoftCurrency.maxQuantity),
          std::tuple(draw.wrapperRewardHardCurrency.possibilityToWinCurrency,
                     draw.wrapperRewardHardCurrency.minQuantity, draw.wrapperRewardHardCurrency.maxQuantity)}) {
      chance(possibility);
      if (least > most) table.Fail("a currency's least amount is above its most");
    }
  }
}

}  // namespace

LootBoxes::LootBoxes(const ServiceContext& context, ContentLibrary& content, Balances& balances, Inventory& inventory)
    : context(context), balances(balances), inventory(inventory) {
  // An opening divides by this number, so 0 has to be refused before any request arrives.
  if (context.configuration.lootBoxChestGray.keysPerChest == 0) throw DataError("a gray chest takes at least one key");
  const Node table = content.Definition(context.configuration.lootBoxChestGray.table);
  draws = ReadAs<std::vector<WrapperLootBoxRewards>>(table.Required("listWrapperLootBoxRewards"));
  RequireValid(table, draws);
  context.router.ForPlayers(paths::CloudModule(kVarnokastBackend, "OpenLootBoxChestGray"),
                            [this](const std::string& playerId, const Node& arguments) {
                              return OpenLootBoxChestGray(playerId, Argument<int>(arguments, "argNumberOfKeys"));
                            });
}

std::vector<WrapperItemsGetFromLootBox> LootBoxes::OpenLootBoxChestGray(const std::string& playerId, int keys) {
  const LootBoxConfiguration& chest = context.configuration.lootBoxChestGray;
  // With 3 keys a chest and at most 2 chests, 3 and 6 pass; 0 and negative numbers fail the first
  // test, 4 the second and 9 the third.
  if (keys < chest.keysPerChest || keys % chest.keysPerChest != 0 ||
      keys / chest.keysPerChest > chest.mostChestsAtOnce) {
    throw Refusal::BadRequest(fmt::format("a gray chest takes {} keys, and at most {} open at once", chest.keysPerChest,
                                          chest.mostChestsAtOnce));
  }
  std::vector<WrapperItemsGetFromLootBox> opened;
  context.database.Transact([&] {
    // The price is taken before anything is drawn, so winnings cannot help to pay for the chests.
    // It is computed in 64 bits because two 16-bit factors and the number of chests together can
    // exceed an int.
    if (!balances.Debit(playerId, kSoftCurrencyId, int64_t{keys} * chest.softCurrencyPerKey)) {
      throw Refusal(402, "NotEnoughCurrency", "the keys cost more soft currency than the player has");
    }
    for (int index = 0; index < keys / chest.keysPerChest; ++index) {
      // The reference holds only until the next `emplace_back`, which may move the elements, so
      // each chest is booked fully within its own round.
      WrapperItemsGetFromLootBox& won = opened.emplace_back(Draw());
      for (const WrapperItemWon& item : won.listWrapperItemsWon) inventory.Add(playerId, item.objectCloudInventoryId);
      balances.Credit(playerId, kSoftCurrencyId, won.bonusRewardSoftCurrency);
      balances.Credit(playerId, kHardCurrencyId, won.bonusRewardHardCurrency);
    }
  });
  return opened;
}

WrapperItemsGetFromLootBox LootBoxes::Draw() {
  std::uniform_real_distribution<float> chance(0, 1);
  const auto amount = [&](float possibility, uint16_t least, uint16_t most) -> int {
    // A roll lies from 0 up to, but not including, 1: a possibility of 0 never pays and one of 1
    // always does.
    if (chance(random) >= possibility) return 0;
    // Both ends can come up: 5 to 10 may give 5 as well as 10.
    return std::uniform_int_distribution<int>(least, most)(random);
  };
  WrapperItemsGetFromLootBox won;
  int soft = 0;
  int hard = 0;
  // Every entry is rolled, and every object within it on its own, so one chest may give several
  // items or none.
  for (const WrapperLootBoxRewards& draw : draws) {
    for (const WrapperRewardObject& object : draw.arrayWrapperRewardObject) {
      if (chance(random) < object.possibility) won.listWrapperItemsWon.push_back({object.objectCloudInventoryId, 1});
    }
    const WrapperRewardSoftCurrency& softReward = draw.wrapperRewardSoftCurrency;
    const WrapperRewardHardCurrency& hardReward = draw.wrapperRewardHardCurrency;
    soft += amount(softReward.possibilityToWinCurrency, softReward.minQuantity, softReward.maxQuantity);
    hard += amount(hardReward.possibilityToWinCurrency, hardReward.minQuantity, hardReward.maxQuantity);
  }
  // The sums are kept as int and cut to the largest 16-bit value instead of wrapping around: two
  // amounts of 40000 give 65535, not 14464. The player is credited with the cut amount, the same
  // one that the reply shows.
  won.bonusRewardSoftCurrency = static_cast<uint16_t>(std::min(soft, int{UINT16_MAX}));
  won.bonusRewardHardCurrency = static_cast<uint16_t>(std::min(hard, int{UINT16_MAX}));
  return won;
}

}  // namespace varnokast
