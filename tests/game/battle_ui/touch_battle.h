#pragma once

#include "game/battle_ui/selection/units_selection.h"
#include "game/buildings/catalogue/dictionary_so_building_type.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/shell/game_settings.h"
#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/entity/unit.h"
#include "game/world/camera/camera_movement.h"
#include "support/armies.h"
#include "support/battle.h"
#include "support/hand.h"

namespace varnokast {

/// A battle on a phone that hosts it, with the camera over the empty middle of the map.
class TouchBattle : public testing::Test {
 protected:
  using Ids = std::vector<uint16_t>;
  using Units = std::vector<Ref<Unit>>;

  explicit TouchBattle(BattleOptions options = {}) : battle(std::move(options)) { LookAt(At(0, 0)); }

  /// Metres from the middle of the map.
  static Vec3 At(float x, float z) { return {80 + x, 0, 80 + z}; }

  void LookAt(Vec3 place) {
    CameraMovement::Instance->SetCameraPositionInmediatly(place);
    battle.Step(2);
  }

  static std::string EmpireOf(uint8_t seat) { return seat == 0 ? "empires/revazaroriv" : "empires/zovezivuzir"; }

  /// In a row along X, and given the time to come to life.
  Units Spawn(const std::string& kind, Vec3 first, int count = 1, uint8_t seat = 0, float spacing = 1.2f) {
    Units units;
    for (int index = 0; index < count; ++index) {
      units.push_back(SpawnUnit(kind, seat, XZ(first + kRight * (spacing * index))));
    }
    battle.Run(1);
    return units;
  }

  Ref<Building> Raise(const std::string& kind, Vec3 place, uint8_t seat = 0, bool finished = true) {
    const auto& type = Content::Current().Load<SOBuildingType>("buildings/types/" + kind);
    const Ref<Building> building =
        RaiseBuilding(*DictionarySOBuildingType::Instance->GetSOBuildingCreateCost(seat, type), seat, place, finished);
    battle.Run(1);
    return building;
  }

  /// Followed by enough time that the next tap is not a second one.
  void Tap(Vec3 place) {
    hand.TapWorld(place);
    battle.Run(0.3f);
  }

  void Hold(Vec2 pixel) {
    hand.Down(pixel);
    battle.Run(0.4f);
    hand.Up(pixel);
  }

  static Ids IdsOf(std::initializer_list<Units> groups) {
    Ids ids;
    for (const Units& group : groups) {
      for (const Ref<Unit>& unit : group) ids.push_back(unit->UnitBattleId());
    }
    std::ranges::sort(ids);
    return ids;
  }

  static Ids Sorted(Ids ids) { return std::ranges::sort(ids), ids; }
  static Ids Selected() { return Sorted(UnitsSelection::Instance->GetListCloneAllSelectableUnitsBattleIdSelected()); }
  static Ids Acting() {
    return Sorted(UnitsSelection::Instance->GetListCloneAllSelectableUnitsBattleIdToActionSelected());
  }

  TestBattle battle;
  Hand hand{battle};
};

}  // namespace varnokast
