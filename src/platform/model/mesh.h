#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"

namespace varnokast {

/// 32 bytes, laid out to be uploaded as it is.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;  ///< of the face that the vertex comes last in, if any: the face is lit as it says
  std::array<uint8_t, 3> color{255, 255, 255};  ///< sRGB, with the shading near the ground baked in
  uint8_t team = 0;  ///< the surface is `color * mix(white, team colour, team / 255)`
  uint8_t glow = 0;  ///< at 255 the surface shows its colour whatever the light
  uint8_t joint = 0;  ///< the one joint that carries the vertex
  std::array<uint8_t, 2> padding{};
};

/// Flat-shaded triangles. For the corners a, b and c of one, `Cross(b - a, c - a)` points outwards, which makes them
/// clockwise seen from outside. Faces share the corners that are alike but for the normal, and each face ends its
/// triangles with a corner whose normal is its own, which the shaders read as the face's (a flat varying).
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  Bounds bounds;  ///< in the rest pose

  size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace varnokast
