#pragma once

// What both creators of a stage do with their markers.

#include "game/modes/bots/unit_group_behaviour.h"
#include "platform/base/ordered.h"
#include "platform/scene/object.h"

namespace varnokast {

class Building;
class BuildingGiveControl;
class Unit;
class UnitGiveControl;

struct ScriptedCreation {
  /// The units' battle ids, by seat in the order in which the seats first got one.
  using UnitsBySeat = OrderedMap<uint8_t, OrderedSet<uint16_t>>;

  /// The markers that make one unit each: the list scaled by the factor and rounded, halves to the even neighbour.
  /// Missing places go to markers drawn at random, which may repeat; extra ones are dropped at random.
  static std::vector<Ref<UnitGiveControl>> ChooseMarkers(const std::vector<Ref<UnitGiveControl>>& markers,
                                                         float factor);
  /// For the server. A computer player's unit is added to its seat's list; the human's never are.
  static Unit& CreateUnit(const UnitGiveControl& marker, UnitsBySeat& computerUnits);
  /// Hands each seat's new units to one group of that computer player, unless they are to stay passive.
  static void CreateGroups(const UnitsBySeat& computerUnits, UnitGroupBehaviour behaviour);
  /// For the server: finished, adjusted, spawned, and with its waves on the timeline.
  static Building& CreateBuilding(const BuildingGiveControl& marker);
};

}  // namespace varnokast
