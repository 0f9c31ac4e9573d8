#pragma once

#include <span>

#include "platform/base/math.h"

namespace varnokast {

class Model;

/// What moves the joints of a drawn model.
class PoseSource {
 public:
  /// For each joint, the rows of its matrix from the model's rest pose to its pose now; empty for the rest pose. Asked
  /// only for a model that is about to be drawn, and read before the next call.
  virtual std::span<const AffineRows> Pose(const Model& model) = 0;
  /// For a walk over many: asks the memory ahead for what `Pose` reads first.
  virtual void PrefetchPose() const {}

 protected:
  ~PoseSource() = default;
};

}  // namespace varnokast
