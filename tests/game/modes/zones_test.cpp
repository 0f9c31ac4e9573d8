#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/modes/zones/capture_zone_activate_technologies.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "support/battle.h"

namespace varnokast {
namespace {

std::vector<std::string> TechnologiesOfTheZones() {
  std::vector<std::string> ids;
  for (const auto& zone : FindAllByType<CaptureZoneActivateTechnologies>()) {
    if (zone->Technology()) ids.push_back(zone->Technology()->ContentId());
  }
  return ids;
}

TEST(Zones, PassFromOneHolderToTheNextAndFreezeWhileAlliesContestThem) {
  TestBattle battle({.mode = BattleMode::Battle2vs2});
  battle.Run(1);
  battle.Phone(3);
  const std::vector<std::string> seen = TechnologiesOfTheZones();
  battle.Server();
  EXPECT_EQ(TechnologiesOfTheZones(), seen);
  EXPECT_THAT(std::set(seen.begin(), seen.end()), testing::SizeIs(3));

  const SceneObject& center = *FindByName("ZoneCenter");
  const CapturableZone& zone = *center.GetComponent<CapturableZone>();
  const uint16_t prize = center.GetComponent<CaptureZoneActivateTechnologies>()->Technology()->Id;
  const auto holds = [&](uint8_t seat) {
    return battle.Player(seat).RefDictionaryTechnologiesPlayer->GetIfTechnologyIsResearched(prize);
  };
  const auto enter = [&](uint8_t seat) -> Unit& {
    const auto& type = Content::Current().Load<SOUnitType>("units/types/villager");
    Unit& unit = Unit::Create(*DictionarySOUnitType::Instance->GetSOUnitCreateCost(seat, type),
                              center.Position() + kRight * static_cast<float>(seat), battle.Player(seat));
    unit.Spawn(battle.Player(seat).RefNetworkConnection);
    return unit;
  };

  Unit& first = enter(0);
  battle.Run(29.5f);
  EXPECT_FALSE(holds(0));
  battle.Run(1);
  EXPECT_TRUE(holds(0));

  enter(1);
  battle.Run(2);
  EXPECT_EQ(zone.ActualCaptureTime(), 30);

  first.Despawn();
  battle.Run(29.5f);
  EXPECT_TRUE(holds(0));
  battle.Run(1);
  EXPECT_FALSE(holds(0));
  EXPECT_FALSE(holds(1));
  battle.Run(30);
  EXPECT_TRUE(holds(1));
}

}  // namespace
}  // namespace varnokast
