/*
 * Lays a map's resources and decorations out on a walking grid and answers questions about it:
 * which region a point is in, whether a disc or ring is clear, and how much of a resource lies
 * near a seat. SeatFaults builds one survey and turns those answers into messages, so an empty
 * result means that no rule is broken. The catalogue of nature types must exist before a survey is
 * made.
 */
#pragma once

#include <fmt/core.h>

#include "game/world/map/so_nature_map_data.h"
#include "game/world/nature/dictionary_so_wrapper_nature_resource_type_to_draw.h"
#include "platform/navigation/graph/grid_graph.h"

namespace varnokast {

/// A map as a player meets it.
struct MapSurvey {
  // Held by reference, so the map must outlive the survey.
  const SONatureMapData& map;
  GridXZ<NatureResourceType> resources;
  GridGraph graph{160, 160};

  explicit MapSurvey(const SONatureMapData& map) : map(map) {
    WriteCells(map.listNatureDataResources, resources);
    for (const auto* cells : {&map.listNatureDataResources, &map.listNatureDataDecorations}) {
      for (const auto& [type, index] : *cells) {
        // A resource blocks the way even when its catalogue entry does not call it an obstacle.
        // Other types block only if theirs does.
        if (!DictionarySOWrapperNatureResourceTypeToDraw::Instance->Item(type).isObstacle && !IsResource(type))
          continue;
        // A resource cell is two nodes wide, so cell (3, 5) blocks the nodes from (6, 10) to (7,
        // 11).
        const Vec2i node = resources.GetCellPositionGridFromIndex(index) * 2;
        graph.SetWalkable({node.x, node.y, node.x + 1, node.y + 1}, false);
      }
    }
  }

  int RegionAt(Vec2 point) const { return graph.Regions().At(FloorToInt(point.x), FloorToInt(point.y)); }

  // Judges each node by its centre, at half a metre from its corner. A `from` above 0 makes a
  // ring, and whatever stands inside it is ignored.
  bool IsOpen(Vec2 center, float from, float to) const {
    for (int x = FloorToInt(center.x - to); x < CeilToInt(center.x + to); ++x) {
      for (int z = FloorToInt(center.y - to); z < CeilToInt(center.y + to); ++z) {
        const float distance = Distance(Vec2(x, z) + 0.5f, center);
        if (distance >= from && distance <= to && !graph.IsWalkable(x, z)) return false;
      }
    }
    return true;
  }

  int CountNear(Vec2 seat, NatureResourceType kind) const {
    int count = 0;
    resources.ForEachCell([&](int x, int z, NatureResourceType value) {
      count += CheckIfTwoNatureResourceTypeAreTheSame(kind, value) &&
               Distance(XZ(resources.ConvertGridPositionToWorldPositionCentered(x, z)), seat) <= 35;
    });
    return count;
  }
};

/// What breaks the rules of a fair start on a map: its town centres joined, 14 m clear round each, and, when
/// `resources` is set, wood, gold and food within 35 m of each seat within 10% of each other. The current runtime
/// needs the nature types' catalogue.
inline std::vector<std::string> SeatFaults(const SONatureMapData& map, bool resources = true) {
  const MapSurvey survey(map);
  const std::vector<Vec2>& seats = map.listPositionsTownCenters;
  std::vector<std::string> faults;
  for (size_t seat = 0; seat < seats.size(); ++seat) {
    // Comparing with the first seat is enough: two seats in its region are also joined to each
    // other.
    if (survey.RegionAt(seats[seat]) != survey.RegionAt(seats.front()))
      faults.push_back(fmt::format("seat {} cannot reach seat 0", seat));
    if (!survey.IsOpen(seats[seat], 0, 14)) faults.push_back(fmt::format("seat {} is not clear for 14 m", seat));
  }
  if (!resources) return faults;
  for (const auto kind : {NatureResourceType::WoodTaiga1, NatureResourceType::Gold, NatureResourceType::Food}) {
    std::vector<int> counts;
    for (const Vec2& seat : seats) counts.push_back(survey.CountNear(seat, kind));
    // Whole numbers avoid rounding: 110 against 100 gives 1100 on both sides and passes, 111
    // fails. A seat with none fails as soon as another has some. There must be at least one seat,
    // since an empty range has no maximum.
    if (std::ranges::max(counts) * 10 > std::ranges::min(counts) * 11)
      faults.push_back(fmt::format("the seats' {} within 35 m differs by more than 10%", EnumName(kind)));
  }
  return faults;
}

}  // namespace varnokast
