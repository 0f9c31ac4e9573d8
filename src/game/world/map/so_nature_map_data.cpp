/*
 * Turns a map drawn as text into two lists of typed cells, one for resources and one for
 * decorations, and writes such lists into a grid. On loading, OnLoaded splits the text into rows,
 * checks them against the default grid's size and passes each to ReadRow, which looks its
 * characters up in the legend. The lists hold cell indices, which WriteCells turns back into
 * positions.
 */
#include "game/world/map/so_nature_map_data.h"

#include <fmt/core.h>

#include <sstream>

#include "platform/base/random.h"

namespace varnokast {

void WriteCells(std::span<const WrapperNatureMapDataCell> cells, GridXZ<NatureResourceType>& grid) {
  // Entries are written in list order, so where two name the same cell the later one stays.
  for (const auto& [type, index] : cells) {
    const Vec2i cell = grid.GetCellPositionGridFromIndex(index);
    grid.SetValueUsingGridPosition(cell.x, cell.y, type);
  }
}

void SONatureMapData::ResetData() {
  listNatureDataDecorations.clear();
  listNatureDataResources.clear();
}

void SONatureMapData::AddNatureDataDecoration(uint16_t index, NatureResourceType type) {
  listNatureDataDecorations.push_back({type, index});
}

void SONatureMapData::AddNatureDataResources(uint16_t index, NatureResourceType type) {
  listNatureDataResources.push_back({type, index});
}

void SONatureMapData::AddBrushToPaintTerrainLayer(uint16_t index, BrushTypeToPaintTerrainLayer brush, float rotation,
                                                  int scale) {
  listWrapperDataCellBrushToPaintTerrainLayer.push_back({index, brush, scale, rotation});
}

void SONatureMapData::OnLoaded() {
  if (cells.IsNull()) return;
  // Taken out of the member, so the map does not hold on to the drawing once it is read.
  const Node written = std::exchange(cells, {});
  std::istringstream text(written.Text());
  std::vector<std::string> rows;
  for (std::string row; std::getline(text, row);) rows.push_back(row);

  const Vec2i size = GridLayoutXZ().GridSize();
  if (std::ssize(rows) != size.y) written.Fail(fmt::format("`cells` has {} lines, not {}", rows.size(), size.y));
  for (int line = 0; line < size.y; ++line) {
    if (std::ssize(rows[line]) != size.x) {
      // The grid is a block under `cells: |`, so its lines follow the key's in the file.
      const Location where{written.Where().file, written.Where().line + 1 + line};
      Node::Null(where).Fail(fmt::format("line {} of `cells` is {} long, not {}", line + 1, rows[line].size(), size.x));
    }
    // The drawing runs from high Z to low: with 80 rows, the first line becomes z 79 and the last
    // z 0.
    ReadRow(rows[line], size.y - 1 - line);
  }
}

void SONatureMapData::ReadRow(std::string_view row, int z) {
  const GridLayoutXZ layout;
  for (int x = 0; x < std::ssize(row); ++x) {
    // The lookup takes one byte at a time, and the row length is counted in bytes too, so each
    // legend key used in a drawing must be a single-byte character.
    const std::vector<NatureResourceType>* types = legend.Find(std::string(1, row[x]));
    if (!types) Fail(fmt::format("'{}' in cell ({}, {}) is not in the legend", row[x], x, z));
    // A character with no types marks an empty cell. It must be skipped before the draw below,
    // which needs at least one type to index.
    if (types->empty()) continue;

    // Seeded by the cell alone, so that an edit leaves the other cells' looks as they were.
    const uint16_t index = layout.GetIndexCellUsingGridPosition(x, z);
    const NatureResourceType type = (*types)[Random(index).Range(0, static_cast<int>(types->size()))];
    // None may stand among a character's types, in which case a cell that draws it gets no entry
    // in either list.
    if (IsResource(type)) {
      AddNatureDataResources(index, type);
    } else if (type != NatureResourceType::None) {
      AddNatureDataDecoration(index, type);
    }
  }
}

}  // namespace varnokast
