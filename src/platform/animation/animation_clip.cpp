/*
 * Clips add weighted offsets to a pose that starts at rest, so several can be summed before the
 * pose becomes matrices. Sampling relies on keys in order of time, which loading checks. The
 * matrices are then built down the skeleton, each joint on top of its parent.
 */
#include "platform/animation/animation_clip.h"

#include <fmt/core.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/model/skeleton.h"

namespace varnokast {
namespace {

// Before the first key its value holds, and after the last key that one's. No keys give zero.
// Between keys at 0.2 and 0.6, time 0.3 is a quarter of the way, which easing turns into 0.156.
Vec3 Sample(const std::vector<Vec4>& keys, float time) {
  const auto valueOf = [](const Vec4& key) { return Vec3(key.y, key.z, key.w); };
  if (keys.empty()) return {};
  // Strictly later, so of two keys at one time the second wins, and the two keys blended below are
  // never at the same time.
  const auto next = std::ranges::find_if(keys, [&](const Vec4& key) { return key.x > time; });
  if (next == keys.begin()) return valueOf(*next);
  if (next == keys.end()) return valueOf(keys.back());
  return Lerp(valueOf(next[-1]), valueOf(*next), glm::smoothstep(next[-1].x, next->x, time));
}

}  // namespace

// A parent must come before its children in the joint order, because its finished matrix is read
// from the same list. Joint 0 is the root.
void PoseMatrices(const Skeleton& skeleton, std::span<const JointPose> pose, std::vector<AffineRows>& matrices) {
  matrices.resize(pose.size());
  for (int joint = 0; joint < std::ssize(pose); ++joint) {
    const auto& [move, turn, scale] = pose[joint];
    // A joint that the clips leave at rest only follows its parent.
    if (joint > 0 && move == Vec3() && IsZero(turn) && scale == Vec3(1)) {
      matrices[joint] = matrices[skeleton.ParentOf(joint)];
      continue;
    }
    const Quat rotation = IsZero(turn) ? Quat() : Euler(turn);
    const Vec3 pivot = skeleton.Pivot(joint);
    // Keeps the pivot in place under turn and scale. A pivot at height 2 scaled by 0.5 gives
    // position 1, and 0.5 * 2 + 1 is 2 again.
    const Vec3 position = pivot + move - rotation * (scale * pivot);
    // The rows of the joint's own matrix: it scales, then turns, then moves.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const AffineRows local = {Vec4(axes[0].x * scale.x, axes[1].x * scale.y, axes[2].x * scale.z, position.x),
                              Vec4(axes[0].y * scale.x, axes[1].y * scale.y, axes[2].y * scale.z, position.y),
                              Vec4(axes[0].z * scale.x, axes[1].z * scale.y, axes[2].z * scale.z, position.z)};
    if (joint == 0) {
      matrices[joint] = local;
      continue;
    }
    // Its parent's times its own, term by term in the order of a full product of matrices, so that it comes out the
    // same to the bit.
    const AffineRows& above = matrices[skeleton.ParentOf(joint)];
    constexpr Vec4 kLastRow(0, 0, 0, 1);
    AffineRows& rows = matrices[joint];
    for (size_t row = 0; row < 3; ++row) {
      const Vec4 each = above[row];
      rows[row] = each.x * local[0] + each.y * local[1] + each.z * local[2] + each.w * kLastRow;
    }
  }
}

void AnimationClip::AddPose(const Skeleton& skeleton, float time, float weight, std::span<JointPose> pose) const {
  // Joints are looked up once for each skeleton and kept in track order, so the list and the
  // tracks can be walked in step.
  std::vector<int>& joints = bindings[&skeleton];
  if (joints.empty()) {
    for (const auto& [name, track] : tracks) joints.push_back(skeleton.FindJoint(name).value_or(-1));
  }
  // A looping clip takes 2.25 as 0.25; any other holds its last keys past the end.
  time = loops ? Repeat(time, 1) : time;
  auto joint = joints.begin();
  for (const auto& [name, track] : tracks) {
    const int index = *joint++;
    if (index < 0) continue;
    pose[index].move += Sample(track.move, time) * (weight * skeleton.scale);
    pose[index].turn += Sample(track.turn, time) * weight;
    // Scale is added as its distance from 1, the rest value: a scale of 0 at weight 0.5 leaves
    // 0.5. An empty track must be skipped, since its sample of zero would shrink the joint.
    if (!track.scale.empty()) pose[index].scale += (Sample(track.scale, time) - Vec3(1)) * weight;
  }
}

void AnimationClip::OnLoaded() {
  // The animator divides by the length to advance its time.
  if (length <= 0) Fail("the length must be above 0");
  const auto earlier = [](const Vec4& a, const Vec4& b) { return a.x < b.x; };
  for (const auto& [name, track] : tracks) {
    if (!std::ranges::is_sorted(track.move, earlier) || !std::ranges::is_sorted(track.turn, earlier) ||
        !std::ranges::is_sorted(track.scale, earlier)) {
      Fail(fmt::format("the keys of '{}' are not in order of time", name));
    }
  }
}

}  // namespace varnokast
