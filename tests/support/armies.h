#pragma once

#include <ostream>

#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "support/battle.h"

namespace varnokast {

class Building;
class SOBuildingCreateCost;

// These work on the current runtime of a battle.

/// For the server: a unit of that seat's empire, such as "archer", or of the content id of any other cost.
Ref<Unit> SpawnUnit(const std::string& kind, uint8_t seat, Vec2 place);
/// For the server: a building of that cost for the seat, finished or as a site to be built.
Ref<Building> RaiseBuilding(const SOBuildingCreateCost& cost, uint8_t seat, Vec3 place, bool finished = true);
/// For the server: has the seat research one of empires/technologies.
void Research(uint8_t seat, const std::string& technology);

inline int HealthOf(const Ref<Unit>& unit) { return unit->RefHealthPointsComponent().HealthPoints(); }
inline UnitBehaviours BehaviourOf(const Ref<Unit>& unit) { return unit->RefUnitBehaviour().ActualUnitBehaviour(); }
/// This peer's copy of a unit of the server.
Ref<Unit> CopyOf(const Ref<Unit>& unit);

/// The seat's units of a kind ("villager"), or of every kind but villagers for "soldiers".
std::vector<Ref<Unit>> UnitsInSeat(uint8_t seat, const std::string& kind);
/// The seat's buildings of a kind ("barracks"), and the first of them, or none.
std::vector<Ref<Building>> BuildingsInSeat(uint8_t seat, const std::string& kind);
Ref<Building> BuildingInSeat(uint8_t seat, const std::string& kind);

/// What a seat is worth, a kind of resource at a time: its stocks and the price of all that it has, has queued, is
/// building or has researched. A unit raised from the dead cost nothing. On the server, or on the seat's own phone.
struct Worth {
  int wood = 0;
  int gold = 0;
  int food = 0;

  int Sum() const { return wood + gold + food; }
  bool operator==(const Worth&) const = default;
  friend void PrintTo(const Worth& worth, std::ostream* out) {
    *out << "wood " << worth.wood << " gold " << worth.gold << " food " << worth.food;
  }
};
Worth WorthOf(uint8_t seat);

/// Whether the call, sent by the owner of its behaviour, ends the battle for him or takes down what he has: his
/// surrender, or pulling down one of his buildings (the town centre refuses). Fair play, and no attack.
bool EndsTheBattleForItsSender(const NetworkBehaviour& behaviour, const net::Call* call);

/// Gives each seat, beside its town centre and villagers, something of every kind that takes calls: a market, a
/// barracks, a building site, soldiers and a hero. It steps a second, and ends on the server.
void FurnishEverySeat(TestBattle& battle);

}  // namespace varnokast
