/*
 * Lays out units in rows around a common centre and returns an offset for each id, in the order
 * given.
 */
#include "game/units/registry/battle_formations.h"

namespace varnokast {

OrderedMap<uint16_t, Vec3> BattleFormations::FormationSquare(std::span<const uint16_t> ids, Quat rotation,
                                                             float spacingX, float spacingZ, int rowSize) {
  const int count = static_cast<int>(ids.size());
  // The row size must be above 0. With no ids the loop does not run and the map stays empty.
  const int lastRow = (count - 1) / rowSize;
  // The half turn brings the first row, which has the lowest z, to the front.
  const Quat facing = Euler({0, 180, 0}) * rotation;
  OrderedMap<uint16_t, Vec3> offsets;
  for (int index = 0; index < count; ++index) {
    const int row = index / rowSize;
    const int inRow = std::min(rowSize, count - row * rowSize);
    // Each row is centred by its own length. Five ids in rows of 3 give x of -1, 0, 1 at z -0.5,
    // then x of -0.5, 0.5 at z 0.5, before turning and spacing.
    const Vec3 centred = Vec3(2 * (index % rowSize) - (inRow - 1), 0, 2 * row - lastRow) / 2.0f;
    offsets.insert(ids[index], facing * centred * Vec3(spacingX, 0, spacingZ));
  }
  return offsets;
}

}  // namespace varnokast
