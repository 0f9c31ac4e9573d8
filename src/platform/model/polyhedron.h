#pragma once

#include <vector>

#include "platform/base/math.h"

namespace varnokast {

struct Shape;

/// The polygons of one shape, on their way to a mesh.
struct Polyhedron {
  struct Face {
    std::vector<Vec3> corners;  ///< convex, and wound as a mesh's triangles are
    int band = 0;  ///< counts along the shape
    int side = 0;  ///< counts around it
    float brightness = 1;

    Vec3 Normal() const;
  };
  std::vector<Face> faces;
  bool closed = false;  ///< encloses a volume

  /// Keeps the faces looking outwards, also under a matrix that mirrors.
  void Transform(const Mat4& matrix);
  /// Presses everything above the height flat, and empties a solid that lies wholly above it. A wide cut gets a dark
  /// middle, so that it reads as walls around a room.
  void CutAbove(float height);
};

/// Empty for a shape with no form. Rough shapes differ by `seed`.
Polyhedron MakePolyhedron(const Shape& shape, uint32_t seed);

/// A number from -1 to 1 that depends on nothing but its arguments.
float Scatter(Vec3 point, uint32_t seed);

}  // namespace varnokast
