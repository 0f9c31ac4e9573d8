#pragma once

#include "game/world/map/grid_xz.h"
#include "game/world/nature/nature_resource_type.h"
#include "platform/base/random.h"

namespace varnokast {

// Rivers and rock borders are stored as their first tile, and choose the one to draw from their neighbours.

struct NatureTile {
  NatureResourceType type;
  float turn;  ///< degrees
};

NatureTile GetMeshRiverToFillArea(const GridXZ<NatureResourceType>& grid, Vec2i cell, Random& random);
NatureTile GetMeshRockBorderToFillArea(const GridXZ<NatureResourceType>& grid, Vec2i cell, Random& random);

}  // namespace varnokast
