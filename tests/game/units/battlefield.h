/*
 * Gives unit tests a fixture whose constructor plays the battle's first second and leaves the
 * server current. The helpers spawn and measure there, and the one that gives orders visits a
 * phone and comes back, so a test can mix them freely.
 */
#pragma once

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "support/armies.h"

namespace varnokast {

/// A battle on the proving ground, on a host and on a dedicated server. Seat 0 is Revazaroriv, seat 1 Zovezivuzir.
class Battlefield : public testing::TestWithParam<BattleMode> {
 protected:
  static constexpr Vec2 kMiddle{80, 80};

  TestBattle battle{{.mode = GetParam(), .empires = {0, 1}}};

  Battlefield() {
    battle.Run(1);
    battle.Server();
  }

  static Ref<Unit> Spawn(const std::string& kind, uint8_t seat, Vec2 offset = {}) {
    return SpawnUnit(kind, seat, kMiddle + offset);
  }

  static SOBuildingCreateCost& BuildingCost(const std::string& kind, uint8_t seat) {
    return Content::Current().Load<SOBuildingCreateCost>(
        fmt::format("empires/{}/buildings/{}/cost", seat == 0 ? "revazaroriv" : "zovezivuzir", kind));
  }

  // Unlike the offset of a spawned unit, the place is absolute, not counted from the middle.
  static Ref<Building> Raise(const std::string& kind, uint8_t seat, Vec2 place) {
    return RaiseBuilding(BuildingCost(kind, seat), seat, FromXZ(place));
  }

  /// Gives an order from the first player's phone, and lets it arrive.
  void Order(const Ref<Unit>& unit, const std::function<void(Unit&)>& order) {
    battle.Step(3);
    battle.Phone(0);
    // The phone's copy is dereferenced unchecked, so the steps before this let a unit just spawned
    // reach the phone.
    order(*CopyOf(unit));
    battle.Server();
    battle.Step(3);
  }

  static float DistanceTo(const Ref<Unit>& unit, Vec2 offset) {
    return Distance(XZ(unit->Position()), kMiddle + offset);
  }
};

// Names follow the order of the values: index 0, the campaign, is Host and the other Server. A
// third value would repeat Server, and GoogleTest refuses duplicate names.
#define ON_HOST_AND_SERVER(Suite)                                                                               \
  INSTANTIATE_TEST_SUITE_P(Units, Suite, testing::Values(BattleMode::BattleCampaign, BattleMode::BattleCustom), \
                           [](const auto& run) { return run.index == 0 ? "Host" : "Server"; })

}  // namespace varnokast
