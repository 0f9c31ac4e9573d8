/*
 * Checks the arithmetic between metres, cells and indexes, the lists of cells in a box or disc,
 * and the loading of a map drawn as text. The grid has 80 by 80 cells of two metres, indexed row
 * by row along x.
 */
#include "game/world/map/grid_xz.h"

#include "game/world/map/so_nature_map_data.h"
#include "support/rig.h"

namespace varnokast {
namespace {

using Cells = std::vector<Vec2i>;

TEST(GridXZ, ConvertsBetweenPositionsCellsAndIndexes) {
  GridXZ<int> grid;
  // Positions off the map are pulled to the nearest cell, here the first and the last.
  EXPECT_EQ(grid.ConvertWorldPositionToGridPosition(-0.5f, 170), Vec2i(0, 79));
  EXPECT_EQ(grid.ConvertWorldPositionToGridPosition(2, 3.99f), Vec2i(1, 1));
  // 2 * 80 + 3.
  EXPECT_EQ(grid.GetIndexCellUsingGridPosition(3, 2), 163);
  EXPECT_EQ(grid.GetCellPositionGridFromIndex(163), Vec2i(3, 2));
  EXPECT_EQ(grid.GetIndexCellUsingGridPosition(79, 79), 6399);
  EXPECT_EQ(grid.ConvertGridPositionToWorldPositionCentered(0, 0), Vec3(1, 0, 1));
  EXPECT_EQ(grid.GetPositionInWorldUsingGridPosition(0, 0), Vec3());
  // Only x and z move to the cell's centre, and nothing is pulled onto the map: -1 is already the
  // centre of the cell from -2 to 0.
  Vec3 position(3.2f, 7, -1);
  grid.ConvertWorldPositionToWorldPositionCentered(position);
  EXPECT_EQ(position, Vec3(3, 7, -1));
  // Writing is strict where converting is lenient.
  EXPECT_THROW(grid.SetValueUsingGridPosition(0, 80, 1), std::out_of_range);
}

TEST(GridXZ, ListsTheCellsOfABoxAndOfADisc) {
  const GridLayoutXZ grid;
  EXPECT_EQ(grid.GetCellsGridPositionsInBounds({{3, 0, 3}, {1, 5, 1}}), (Cells{{1, 1}}));
  // From 1.99 to 4.01 metres the box just enters the cells on both sides. The box above ends
  // exactly at 4 and leaves cell 2 out.
  EXPECT_EQ(grid.GetCellsGridPositionsInBounds({{3, 0, 3}, {1.01f, 0, 1}}), (Cells{{0, 1}, {1, 1}, {2, 1}}));
  // A box off the map gives nothing rather than the cells at the border.
  EXPECT_EQ(grid.GetCellsGridPositionsInBounds({{-9, 0, 3}, Vec3(1)}), Cells{});
  Cells disc;
  grid.GetCircleZonePositions(disc, 21, 21, 1);
  EXPECT_EQ(disc, (Cells{{9, 10}, {10, 9}, {10, 10}}));
  disc.clear();
  grid.GetCircleZonePositions(disc, 0, 0, 2);
  EXPECT_EQ(disc, (Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}})) << "one cell short towards higher x and z";
}

// Further lines are full rows of dots, so a wrong width can only come from the first line.
std::string MapText(const std::string& firstLine, int lines = 80) {
  std::string text =
      "asset: SONatureMapData\nlegend: {'.': [], G: [Gold], r: [RockWall1]}\ncells: |\n  " + firstLine + "\n";
  for (int line = 1; line < lines; ++line) text += "  " + std::string(80, '.') + "\n";
  return text;
}

TEST(MapText, PutsTheFirstLineInTheNorthAndNamesWhatIsWrong) {
  const std::string rest(78, '.');
  Rig rig({{"good.yaml", MapText("Gr" + rest)},
           {"narrow.yaml", MapText(rest)},
           {"low.yaml", MapText("Gr" + rest, 79)},
           {"unknown.yaml", MapText("G?" + rest)}});
  rig.Start();
  const auto& map = Content::Current().Load<SONatureMapData>("good");
  // The first line is row z = 79, so its first character is index 79 * 80 = 6320.
  EXPECT_EQ(map.listNatureDataResources, (std::vector<WrapperNatureMapDataCell>{{NatureResourceType::Gold, 6320}}));
  EXPECT_EQ(map.listNatureDataDecorations,
            (std::vector<WrapperNatureMapDataCell>{{NatureResourceType::RockWall1, 6321}}));
  using testing::HasSubstr;
  EXPECT_THAT(
      Content::Current().CheckEverything(),
      testing::ElementsAre(HasSubstr("has 79 lines"), HasSubstr("line 1 of"), HasSubstr("'?' in cell (1, 79)")));
}

}  // namespace
}  // namespace varnokast
