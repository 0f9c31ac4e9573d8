/*
 * Keeps the assembled mesh for later calls; if Assemble throws, nothing is stored and the next
 * call tries again.
 */
#include "platform/model/model.h"

#include "platform/model/assembler.h"

namespace varnokast {

const Mesh& Model::GetMesh() const {
  if (!mesh) mesh = Assemble(*this);
  return *mesh;
}

}  // namespace varnokast
