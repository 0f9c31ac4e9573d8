#pragma once

#include "platform/base/ordered.h"
#include "platform/scene/asset.h"

namespace varnokast {

class Skeleton;

/// How far a joint is from its rest, in its parent's frame.
struct JointPose {
  Vec3 move;
  Vec3 turn;  ///< Euler degrees about its pivot
  Vec3 scale{1};  ///< about its pivot: 0 hides what hangs on it
};

/// Turns a pose of the skeleton's joints into the rows of each joint's matrix from its rest.
void PoseMatrices(const Skeleton& skeleton, std::span<const JointPose> pose, std::vector<AffineRows>& matrices);

/// A movement of joints. Times are fractions of its length. It suits every skeleton: the tracks of joints that one
/// lacks are ignored, and moves grow with its scale.
class AnimationClip : public Asset {
 public:
  /// Keys `[time, x, y, z]`, with easing between them.
  struct Track {
    std::vector<Vec4> move;
    std::vector<Vec4> turn;
    std::vector<Vec4> scale;  ///< of the joint and all beneath it, 1 where there are no keys
    RECORD(Track, (move, turn, scale))
  };

  float length = 1;  ///< seconds
  bool loops = false;
  OrderedMap<std::string, float> events;  ///< the time of each
  OrderedMap<std::string, Track> tracks;

  /// Adds its pose at that time, weighted, to a pose of the skeleton.
  void AddPose(const Skeleton& skeleton, float time, float weight, std::span<JointPose> pose) const;

 private:
  void OnLoaded() override;

  /// For each track its joint, or -1.
  mutable std::unordered_map<const Skeleton*, std::vector<int>> bindings;

  AUTHORED(AnimationClip, Asset, (length, loops, events, tracks))
};

}  // namespace varnokast
