#pragma once

#include "platform/model/mesh.h"

namespace varnokast {

class Model;

/// Builds a model's triangles. Faces that can never be seen are left out: those that lie on the ground looking down,
/// and those buried in another shape of the same joint. Throws a DataError for an unknown piece, colour or joint.
Mesh Assemble(const Model& model);

}  // namespace varnokast
