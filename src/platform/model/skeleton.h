#pragma once

#include "platform/base/ordered.h"
#include "platform/scene/asset.h"

namespace varnokast {

/// The joints that a model's parts hang on, and the points at which other things can be hung. Joint 0 is "root", which
/// every skeleton has, at the origin.
class Skeleton : public Asset {
 public:
  struct Joint {
    std::string parent = "root";  ///< listed before it
    Vec3 at;  ///< from the parent's pivot
    RECORD(Joint, (parent, at))
  };

  struct Attachment {
    std::string joint = "root";
    Vec3 at;  ///< from the joint's pivot
    RECORD(Attachment, (joint, at))
  };

  float scale = 1;  ///< of the skeleton and of all that is built on it
  OrderedMap<std::string, Attachment> attachments;

  int JointCount() const { return static_cast<int>(pivots.size()); }
  std::optional<int> FindJoint(const std::string& name) const;
  /// -1 for the root.
  int ParentOf(int joint) const { return parents[joint]; }
  /// In the model, at rest.
  Vec3 Pivot(int joint) const { return pivots[joint]; }

 private:
  void OnLoaded() override;

  OrderedMap<std::string, Joint> joints;
  OrderedMap<std::string, int> indices{{"root", 0}};
  std::vector<int> parents{-1};
  std::vector<Vec3> pivots{Vec3()};

  AUTHORED(Skeleton, Asset, (scale, joints, attachments))
};

}  // namespace varnokast
