/*
 * Checks how a cosmetic's owner key is cut from an asset's name and how the inventory fills at
 * sign-in. The key test calls the functions directly; the inventory test puts entries into the
 * services' store, starts the game again and asks the phone's dictionary what it holds.
 */
#include <gmock/gmock.h>

#include "game/progression/cosmetics/empire_cosmetics.h"
#include "game/progression/inventory/dictionary_inventory_objects.h"
#include "platform/online/client/authentication.h"
#include "support/expect_log.h"
#include "support/home_screen.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

// The first half of each cosmetic key comes from the name of its owner's asset.
TEST(CosmeticKeys, NameTheirOwnerByTheWordsOfItsAssetsName) {
  // A unit's name loses its first and last words and the rest are joined, so P__R_S splits into P,
  // an empty word, R and S and gives R. A building's name keeps its last two words.
  const std::tuple<std::string, CosmeticOwner, std::string> cases[] = {
      {"P_Q_R_S", CosmeticOwner::Unit, "QR"},
      {"P__R_S", CosmeticOwner::Unit, "R"},
      {"SOUnitBattle_revazaroriv_archer_Generation", CosmeticOwner::Unit, "revazarorivarcher"},
      {"P_Q_R", CosmeticOwner::Building, "QR"},
      {"Q_R", CosmeticOwner::Building, "QR"},
      {"P_Q_R_S", CosmeticOwner::Other, ""},
  };
  for (const auto& [name, owner, id] : cases) EXPECT_EQ(OwnerNameIdFromName(name, owner), id) << name;
  EXPECT_EQ(GetOwnerNameIdFromScriptableObject(nullptr), "");
  // A name with too few words throws instead of giving a shorter key.
  EXPECT_THROW(OwnerNameIdFromName("P_Q", CosmeticOwner::Unit), std::invalid_argument);
  EXPECT_THROW(OwnerNameIdFromName("PQ", CosmeticOwner::Building), std::invalid_argument);
}

// The inventory is read 20 entries at a time, each kept once under its id, at the first sign-in of a run.
TEST(Inventory, IsReadAPageAtATimeOnceARun) {
  Rig rig;
  Runtime& first = LaunchGame(rig);
  WaitForHome(rig);
  const std::string player = Authentication::Current().PlayerId();
  TestServices& services = rig.Shared<TestServices>();
  for (int entry = 0; entry < 45; ++entry) {
    // Odd entries repeat one helmet and even ones each get an id of their own, so the 45 entries
    // come to 23 items and the helmet, the 24 ids logged below.
    services->inventory.Add(player, entry % 2 ? "HELMET_REVAZARORIV_LAUREL" : "ITEM_" + std::to_string(entry));
  }
  rig.Stop(first);
  const int before = services.CallsTo("economy/inventory");
  const ExpectLog finished("GetInventoryAsync Finished QuantityItemsLoaded: 24");
  LaunchGame(rig);
  WaitForHome(rig);
  EXPECT_EQ(services.CallsTo("economy/inventory") - before, 3) << "20, 20 and 5";
  EXPECT_TRUE(DictionaryInventoryObjects::Instance->GetIfPlayerHaveObjectInInventory("HELMET_REVAZARORIV_LAUREL"));
  EXPECT_FALSE(DictionaryInventoryObjects::Instance->GetIfPlayerHaveObjectInInventory("HELMET_REVAZARORIV_SUN_CREST"));
}

}  // namespace
}  // namespace varnokast
