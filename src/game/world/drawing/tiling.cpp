/*
 * Picks a tile variant and a turn from a cell's four side neighbours. A bit mask records which
 * sides hold the wanted type, and a rule table maps it to a group of variants. Rivers need the
 * exact mask, while rock borders take the first rule whose sides are all present.
 */
#include "game/world/drawing/tiling.h"

namespace varnokast {
namespace {

enum Side { kEast = 1, kNorth = 2, kWest = 4, kSouth = 8 };

struct TileRule {
  int sides;
  int group;  ///< of four variants, counted from the first tile
  float turn;
};

int SidesHolding(const GridXZ<NatureResourceType>& grid, Vec2i cell, NatureResourceType wanted) {
  int sides = 0;
  for (const auto& [side, step] :
       {std::pair(kEast, Vec2i(1, 0)), {kNorth, {0, 1}}, {kWest, {-1, 0}}, {kSouth, {0, -1}}}) {
    const Vec2i next = cell + step;
    // A side beyond the grid's edge counts as not holding the type.
    if (grid.Contains(next.x, next.y) && grid.GetCellValueUsingGridPosition(next.x, next.y) == wanted) sides |= side;
  }
  return sides;
}

NatureTile AnyVariant(NatureResourceType first, const TileRule& rule, Random& random) {
  // Relies on the enum listing the variants in sequence: group 1 covers the first tile's value
  // plus 4 to 7.
  return {static_cast<NatureResourceType>(ToUnderlying(first) + 4 * rule.group + random.Range(0, 4)), rule.turn};
}

}  // namespace

NatureTile GetMeshRiverToFillArea(const GridXZ<NatureResourceType>& grid, Vec2i cell, Random& random) {
  constexpr TileRule kRules[] = {{kEast | kNorth, 0, 90},           {kEast | kSouth, 0, 180},
                                 {kWest | kSouth, 0, -90},          {kEast | kNorth | kWest, 1, -270},
                                 {kEast | kNorth | kSouth, 1, 180}, {kEast | kWest | kSouth, 1, -90},
                                 {kNorth | kWest | kSouth, 1, 0}};
  const NatureResourceType first = grid.GetCellValueUsingGridPosition(cell.x, cell.y);
  const int water = SidesHolding(grid, cell, first);
  // Water all round looks alike from each side, so the quarter turn is random and the case stays
  // out of the table.
  if (water == (kEast | kNorth | kWest | kSouth))
    return AnyVariant(first, {water, 2, 90.0f * random.Range(0, 4)}, random);
  const TileRule* rule = std::ranges::find(kRules, water, &TileRule::sides);
  // A mask outside the table, such as east and west (1 + 4 = 5), takes group 0 unturned.
  return AnyVariant(first, rule == std::end(kRules) ? TileRule() : *rule, random);
}

NatureTile GetMeshRockBorderToFillArea(const GridXZ<NatureResourceType>& grid, Vec2i cell, Random& random) {
  constexpr TileRule kRules[] = {
      {kEast | kNorth, 1, 0}, {kNorth | kWest, 1, -90}, {kWest | kSouth, 1, -180}, {kEast | kSouth, 1, -270},
      {kEast, 0, 0},          {kNorth, 0, -90},         {kWest, 0, -180},          {kSouth, 0, 90}};
  const NatureResourceType first = grid.GetCellValueUsingGridPosition(cell.x, cell.y);
  const int floor = SidesHolding(grid, cell, NatureResourceType::FloorEmpty);
  // Pairs must precede single sides in the table: floor to the east and north (3) would otherwise
  // match east alone.
  const TileRule* rule =
      std::ranges::find_if(kRules, [&](const TileRule& each) { return (floor & each.sides) == each.sides; });
  return rule == std::end(kRules) ? NatureTile{first, 0} : AnyVariant(first, *rule, random);
}

}  // namespace varnokast
