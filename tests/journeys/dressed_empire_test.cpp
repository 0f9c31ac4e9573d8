// Nothing here is simulated: the real games in windows of their own, driven by the mouse, the services that the first
// of them starts, and the battle server that those launch.

#include <gmock/gmock.h>

#include <thread>

#include "game/account/records/wrapper_player_cloud_data.h"
#include "game/progression/customization/customization_buttons.h"
#include "game/progression/customization/panel_empire_customization.h"
#include "game/progression/inventory/container_ui_inventory_objects.h"
#include "platform/base/files.h"
#include "platform/localization/localization.h"
#include "platform/online/hosting/services_folder.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_rect.h"
#include "services/storage/database.h"
#include "support/game_process.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

constexpr char kLaurel[] = "HELMET_REVAZARORIV_LAUREL";
constexpr char kSunCrest[] = "HELMET_REVAZARORIV_SUN_CREST";
constexpr char kAquila[] = "CREST_REVAZARORIV_AQUILA";
constexpr char kTownCentreSlot[] = "revazarorivtowncenterCrest";
constexpr size_t kArchers = 4;  ///< the archers' place among the Revazaroriv's units

/// Where the controls that the journey takes are, as a phone in the rig lays them out on a screen of the same size.
struct DressingControls {
  Vec2 chests, openChest, closeChest;
  Vec2 empires, customize, archers, save, thirdLevel, captain, colourTab, green, saveColour, leave;
  std::map<std::string, Vec2> helmets;
};

DressingControls FindDressingControls() {
  Rig rig;
  LaunchGame(rig);
  Localization::Current().SetLocaleOfSystem("en_GB.UTF-8");
  AddGraphics();
  WaitForHome(rig);
  Hand hand(rig);
  DressingControls controls{.chests = hand.PixelOf("OpenChests"), .empires = hand.PixelOf("OpenEmpires")};
  hand.Press("OpenChests");
  rig.Run(1);
  controls.openChest = hand.PixelOf("PanelLootBoxGray/Open");
  controls.closeChest = hand.PixelOf("PanelLootBoxGray/Close");
  hand.Press("PanelLootBoxGray/Close");
  rig.Run(1);
  hand.Press("OpenEmpires");
  FindByName("Cards")->Child(0).name = "First";
  controls.customize = hand.PixelOf("First/Customize");
  hand.Press("First/Customize");
  rig.Run(1.5f);
  const Ref<ButtonSelectUnitToCustomization> archers = PanelEmpireUnitsCustomization::Instance->Buttons().at(kArchers);
  controls.archers = hand.PixelOf(*archers);
  hand.Tap(*archers);
  rig.Run(0.5f);
  for (const Ref<ButtonObject>& button : ContainerUIInventoryObjects::Instance->ListButtonSelectObjects()) {
    if (button->GetObject().IsActive())
      controls.helmets[button->SoObject()->ObjectCloudInventoryId()] = hand.PixelOf(*button);
  }
  controls.save = hand.PixelOf("SaveCosmetics");
  controls.thirdLevel = hand.PixelOf("Levels/Level3");
  controls.captain = hand.PixelOf("Captain");
  controls.leave = hand.PixelOf("LeaveCustomization");
  controls.colourTab = hand.PixelOf("Sections/Colour");
  hand.Press("Sections/Colour");
  rig.Run(1);
  controls.green = hand.PixelOf(*FindByName("Swatches")->Child(5).GetComponent<UiRect>());
  controls.saveColour = hand.PixelOf("SaveColour");
  return controls;
}

/// Clicks, and leaves the game time to answer.
void ClickAndWait(const GameProcess& game, Vec2 at, double seconds = 1) {
  game.Click(at);
  std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
}

/// Once the home screen is ready and has faded in, so that a click reaches it.
bool IsHome(const GameProcess& game, size_t homesBefore) {
  if (game.Logged("The home screen is ready").size() <= homesBefore) return false;
  std::this_thread::sleep_for(std::chrono::seconds(3));
  return true;
}

// A player opens chests until one gives a helmet of the legion, puts it on his archers, makes an archer of the third
// generation his captain and his empire green; he finds it all again after a restart, and in a battle of one against
// one the other game shows his captain so dressed on his stand, and then his town centre in green under his standard.
TEST(DressedEmpire, AChestsHelmetTheCaptainAndTheColourAreKeptAndSeenByTheOtherPlayer) {
  const DressingControls controls = FindDressingControls();
  ASSERT_TRUE(controls.helmets.contains(kLaurel) && controls.helmets.contains(kSunCrest));
  const Controls battleControls = FindControls();
  const TemporaryFolder home;
  ServicesFolder services(home.Path() + "/varnokast/services");
  // The services may hold the file for a moment as they write or start.
  const auto query = [&](const std::string& sql, const std::string& player) {
    std::optional<std::string> answer;
    Eventually(
        [&] {
          try {
            answer = Database(services.File("services.sqlite")).Text(sql.c_str(), {player});
            return true;
          } catch (const std::exception&) {
            return false;
          }
        },
        20);
    return answer;
  };

  std::string ana;
  {
    const GameProcess first(home.Path(), "ana");
    ASSERT_TRUE(Eventually([&] { return IsHome(first, 0); })) << first.Output();
    ana = first.Logged("PlayerID: ").at(0);
  }
  // Coins for the keys, which the phone reads as it signs in again.
  query("INSERT OR REPLACE INTO balances VALUES (?, 'COINSOFT', 100000) RETURNING player_id", ana);
  ASSERT_EQ(query("SELECT amount FROM balances WHERE player_id = ? AND currency = 'COINSOFT'", ana), "100000");
  std::string won;
  {
    const GameProcess game(home.Path(), "ana");
    ASSERT_TRUE(Eventually([&] { return IsHome(game, 0); })) << game.Output();
    ClickAndWait(game, controls.chests, 1.5);
    if (const char* folder = std::getenv("VARNOKAST_SCREENSHOTS")) {
      game.Picture().SavePng(fmt::format("{}/chests.png", folder));
    }
    ASSERT_TRUE(Eventually([&] {
      ClickAndWait(game, controls.openChest, 2.5);
      for (const char* helmet : {kLaurel, kSunCrest}) {
        if (query(fmt::format("SELECT 1 FROM inventory WHERE player_id = ? AND item_id = '{}'", helmet), ana)) {
          won = helmet;
        }
      }
      return !won.empty();
    })) << game.Output();
    ClickAndWait(game, controls.closeChest);
  }

  const auto stored = [&] {
    const auto json = query("SELECT record FROM player_records WHERE player_id = ?", ana);
    return *FromJson<WrapperPlayerCloudData>(json.value_or("{}")).value().CosmeticsOf(0);
  };
  {
    // What a chest gave is worn from the next start on.
    const GameProcess game(home.Path(), "ana");
    ASSERT_TRUE(Eventually([&] { return IsHome(game, 0); })) << game.Output();
    for (const Vec2 control : {controls.empires, controls.customize}) ClickAndWait(game, control, 1.5);
    for (const Vec2 control : {controls.archers, controls.helmets.at(won), controls.save, controls.thirdLevel,
                               controls.captain, controls.colourTab, controls.green, controls.saveColour}) {
      ClickAndWait(game, control);
    }
    if (const char* folder = std::getenv("VARNOKAST_SCREENSHOTS"))
      game.Picture().SavePng(fmt::format("{}/dressed.png", folder));
    ClickAndWait(game, controls.leave, 2);
    ASSERT_TRUE(Eventually([&] { return !game.Logged("DataPendingToSave Success True").empty(); })) << game.Output();
    EXPECT_THAT(game.Logged(" error "), testing::IsEmpty());
  }
  const WrapperEmpireCosmetics saved = stored();
  EXPECT_EQ(*saved.EquippedIn("revazarorivarcherHelmet"), won);
  EXPECT_EQ(saved.indexUnitSelectedAsCaptain, kArchers);
  EXPECT_EQ(saved.unitCaptainLevelIndex, 2);
  EXPECT_EQ(saved.empireCustomColor, "3E9E4F");
  // The screen dresses no building, so the eagle that a chest can give goes into the record as a save of it leaves it,
  // for his town centre to fly.
  ASSERT_TRUE(
      query(fmt::format("UPDATE player_records SET record = json_set(record, '$.wrapperPlayerCosmetics."
                        "listWrapperEmpireCosmetics[0].dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId."
                        "{}', '{}') WHERE player_id = ? RETURNING player_id",
                        kTownCentreSlot, kAquila),
            ana));
  ASSERT_EQ(*stored().EquippedIn(kTownCentreSlot), kAquila);

  // Kept through a restart, and seen by the other player's game.
  const GameProcess game(home.Path(), "ana");
  const GameProcess bruno(home.Path(), "bruno");
  for (const GameProcess* each : {&game, &bruno}) {
    ASSERT_TRUE(Eventually([&] { return IsHome(*each, 0); })) << each->Output();
  }
  EXPECT_THAT(game.Logged("LoadWrapperPlayerCloudData success loaded from ").at(0),
              testing::AllOf(testing::HasSubstr(won), testing::HasSubstr("3E9E4F")));
  for (const GameProcess* each : {&game, &bruno}) ASSERT_TRUE(StartSearching(*each, battleControls)) << each->Output();
  std::vector<std::string> stands;
  ASSERT_TRUE(Eventually([&] {
    stands = bruno.Logged("The captain of " + ana + " on a stand: ");
    return !stands.empty();
  })) << bruno.Output();
  const auto stand = FromJson<WrapperPlayerEmpireSelected>(stands.at(0)).value();
  EXPECT_EQ(stand.wrapperEmpireCosmetics.indexUnitSelectedAsCaptain, kArchers);
  EXPECT_EQ(stand.wrapperEmpireCosmetics.unitCaptainLevelIndex, 2);
  EXPECT_EQ(stand.wrapperEmpireCosmetics.empireCustomColor, "3E9E4F");
  EXPECT_EQ(*stand.wrapperEmpireCosmetics.EquippedIn("revazarorivarcherHelmet"), won);
  if (const char* folder = std::getenv("VARNOKAST_SCREENSHOTS"))
    bruno.Picture().SavePng(fmt::format("{}/stands.png", folder));

  // In the battle itself the other game paints what is his in his green and flies the eagle on his town centre.
  const std::string flown = fmt::format("The {} of {} wears ", kTownCentreSlot, ana);
  ASSERT_TRUE(Eventually([&] { return !bruno.Logged(flown).empty(); })) << bruno.Output();
  EXPECT_THAT(bruno.Logged(flown), testing::Each(std::string(kAquila)));
  EXPECT_THAT(bruno.Logged("OnDictionaryPlayerId_ColorChanged "),
              testing::Contains(testing::EndsWith(ana + " 3E9E4F")));
}

}  // namespace
}  // namespace varnokast
