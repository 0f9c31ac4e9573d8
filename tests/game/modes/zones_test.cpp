/*
 * Checks zones that units capture by standing in them: a trap, an abandoned building and the
 * technology zones of a team battle. The tests place units by hand, let a measured time pass and
 * read the capture clock or its effect just before and just after the moment it is due. In the
 * team battle, server and phone must also agree on what the zones offer.
 */
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/modes/zones/capture_zone_activate_technologies.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/world/camera/camera_movement.h"
#include "support/armies.h"
#include "support/battle.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

// Zones without a technology are skipped. The ids stay in the order in which the zones are found,
// and the comparison between server and phone depends on that order as well.
std::vector<std::string> TechnologiesOfTheZones() {
  std::vector<std::string> ids;
  for (const auto& zone : FindAllByType<CaptureZoneActivateTechnologies>()) {
    if (zone->Technology()) ids.push_back(zone->Technology()->ContentId());
  }
  return ids;
}

Unit& SpawnAt(Vec3 place, uint8_t seat, const std::string& kind = "villager") {
  return *SpawnUnit(kind, seat, XZ(place));
}

Ref<CapturableZone> OpenZone(const std::string& id, Vec3 place) {
  const Ref<CapturableZone> zone =
      Instantiate(Content::Current().Load<SceneObject>(id), {.position = place}).GetComponent<CapturableZone>();
  zone->EnableCaptureZone();
  return zone;
}

TEST(Zones, ATrapWaitsForThePlayersVillagerAndThenHurtsWhatIsNear) {
  TestBattle battle;
  const Vec3 place(80, 0, 80);
  const Ref<CapturableZone> trap = OpenZone("modes/stages/trap", place);
  Unit& stranger = SpawnAt(place, 1);
  battle.Run(3);
  EXPECT_EQ(trap->ActualCaptureTime(), 0);
  // The stranger is removed before the next case, so that whatever the clock does afterwards comes
  // from seat 0's units alone.
  stranger.Despawn();

  const HealthPointsComponent& soldier = SpawnAt(place, 0, "swordsman").RefHealthPointsComponent();
  battle.Run(3);
  EXPECT_EQ(trap->ActualCaptureTime(), 0);

  SpawnAt(place + kRight, 0);
  // Nothing has happened 2.5 after the villager's arrival, and by 3.5 the soldier has lost exactly
  // 10, so the trap has struck once in between.
  battle.Run(2.5f);
  EXPECT_EQ(soldier.HealthPoints(), soldier.HealthPointsMax());
  battle.Run(1);
  EXPECT_EQ(soldier.HealthPoints(), soldier.HealthPointsMax() - 10);
}

TEST(Zones, AnAbandonedBuildingBecomesThePlayersOwn) {
  TestBattle battle({.graphics = true});
  const Ref<CapturableZone> zone = OpenZone("modes/stages/abandoned_building", {80.4f, 0, 80});
  Content::Current().Load<ScriptableEventEmpty>("modes/stages/channels/seStartCampaingStage").ExecuteEvent();
  SpawnAt({84, 0, 80}, 0);
  CameraMovement::Instance->SetCameraPositionInmediatly({80, 0, 80});
  battle.Run(2);
  Screenshot(battle, "abandoned_building");
  battle.Run(4);
  // The reference turns false once the zone object is gone: the building replaces the zone. It
  // stands at x = 80 although the zone was placed at 80.4.
  EXPECT_FALSE(zone);
  const auto buildings =
      DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(battle.Login(0));
  ASSERT_THAT(buildings, testing::SizeIs(1));
  EXPECT_TRUE(buildings[0]->ConstructionBuildingFinished());
  EXPECT_EQ(buildings[0]->Position(), Vec3(80, 0, 80));
}

TEST(Zones, PassFromOneHolderToTheNextAndFreezeWhileAlliesContestThem) {
  TestBattle battle({.mode = BattleMode::Battle2vs2, .graphics = true});
  battle.Run(1);
  battle.Phone(3);
  const std::vector<std::string> seen = TechnologiesOfTheZones();
  battle.Server();
  EXPECT_EQ(TechnologiesOfTheZones(), seen);
  EXPECT_THAT(std::set(seen.begin(), seen.end()), testing::SizeIs(3));

  const SceneObject& center = *FindByName("ZoneCenter");
  const CapturableZone& zone = *center.GetComponent<CapturableZone>();
  const uint16_t prize = center.GetComponent<CaptureZoneActivateTechnologies>()->Technology()->Id;
  // Looks the player up anew at each call, in the program picked at that time, so the server must
  // be picked before it is used.
  const auto holds = [&](uint8_t seat) {
    return battle.Player(seat).RefDictionaryTechnologiesPlayer->GetIfTechnologyIsResearched(prize);
  };

  Unit& first = SpawnAt(center.Position(), 0);
  // 29.5 and then 1 more put the two checks on either side of the capture time of 30.
  battle.Run(29.5f);
  EXPECT_FALSE(holds(0));
  battle.Run(1);
  EXPECT_TRUE(holds(0));

  SpawnAt(center.Position() + kRight, 1);
  battle.Run(2);
  EXPECT_EQ(zone.ActualCaptureTime(), 30);

  first.Despawn();
  battle.Run(10);
  battle.Phone(0);
  CameraMovement::Instance->SetCameraPositionInmediatly(center.Position());
  Screenshot(battle, "zone");
  battle.Server();
  // With the 10 above this makes 29.5 since the first holder left, so the clock has not quite run
  // down from 30 and he still holds the prize. At 30.5 he has lost it, but the newcomer must fill
  // the clock from 0 again, which takes the 30 that follow.
  battle.Run(19.5f);
  EXPECT_TRUE(holds(0));
  battle.Run(1);
  EXPECT_FALSE(holds(0));
  EXPECT_FALSE(holds(1));
  battle.Run(30);
  EXPECT_TRUE(holds(1));
}

}  // namespace
}  // namespace varnokast
