/*
 * Puts a river or rock border cell on a fresh grid, lays water or empty floor on the named sides,
 * and checks which tile is picked and how far it is turned. The shape follows from the neighbours
 * and not from the stored variant: a river stored as a corner becomes a lateral once three sides
 * hold water.
 */
#include "game/world/drawing/tiling.h"

#include <gtest/gtest.h>

namespace varnokast {
namespace {

TEST(Tiling, BanksAndRimsFaceTheirNeighboursAndTheMapsEdgeIsNone) {
  using enum NatureResourceType;
  constexpr NatureResourceType kRiver = DesertRiverCorner1, kRim = RockBorderLateral1;
  const struct {
    NatureResourceType stored;
    Vec2i cell;
    std::string_view sides;  ///< where there is more water, or empty floor
    NatureResourceType firstVariant;
    float turn;
  } kCases[] = {
      {kRiver, {5, 5}, "EN", DesertRiverCorner1, 90},    {kRiver, {5, 5}, "EW", DesertRiverCorner1, 0},
      {kRiver, {5, 5}, "EWS", DesertRiverLateral1, -90}, {kRiver, {0, 5}, "ENS", DesertRiverLateral1, 180},
      {kRim, {5, 5}, "ENW", RockBorderCorner1, 0},       {kRim, {5, 5}, "ES", RockBorderCorner1, -270},
      {kRim, {5, 5}, "NS", RockBorderLateral1, -90},     {kRim, {79, 79}, "", RockBorderLateral1, 0},
  };
  Random random(1);
  for (const auto& [stored, cell, sides, firstVariant, turn] : kCases) {
    GridXZ<NatureResourceType> grid;
    grid.SetValueUsingGridPosition(cell.x, cell.y, stored);
    for (const char side : sides) {
      grid.SetValueUsingGridPosition(cell.x + (side == 'E') - (side == 'W'), cell.y + (side == 'N') - (side == 'S'),
                                     stored == kRiver ? kRiver : FloorEmpty);
    }
    const NatureTile tile =
        (stored == kRiver ? GetMeshRiverToFillArea : GetMeshRockBorderToFillArea)(grid, cell, random);
    // The random pick may give any of four consecutive values, so a range is accepted, while the
    // turn must match exactly: -270 does not pass as 90.
    EXPECT_TRUE(tile.type >= firstVariant && ToUnderlying(tile.type) < ToUnderlying(firstVariant) + 4) << sides;
    EXPECT_EQ(tile.turn, turn) << sides;
  }
}

}  // namespace
}  // namespace varnokast
