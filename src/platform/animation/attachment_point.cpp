/*
 * Moves an object, on enable and in each late update, to a point fixed to one joint of the
 * skeleton that its parent's MeshRenderer draws. Follow keeps the renderer, joint and resting
 * position it found, then applies the joint's current matrix to that position. PrefetchLateUpdate
 * touches the same chain of pointers in waves.
 */
#include "platform/animation/attachment_point.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/base/prefetch.h"
#include "platform/model/model.h"
#include "platform/model/skeleton.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {

void AttachmentPoint::OnLateUpdate() {
  if (Graphics::Find()) Follow();
}

void AttachmentPoint::PrefetchLateUpdate(int wave) {
  // Itself, then its object and its carrier, then the carrier's animator and the pose that it keeps.
  if (wave == 0) {
    PrefetchWhole(*this);
  } else if (wave == 1) {
    if (const SceneObject* object = RawObject()) object->PrefetchMove();
    __builtin_prefetch(carrier.Identity());
  } else if (const MeshRenderer* renderer = carrier.Get()) {
    if (wave == 2) {
      PrefetchWhole(*renderer);
    } else if (wave == 3) {
      __builtin_prefetch(renderer->poseSource.Identity());
    } else if (const PoseSource* source = renderer->CurrentPoseSource()) {
      source->PrefetchPose();
    }
  }
}

void AttachmentPoint::Follow() {
  const SceneObject* parent = GetObject().RawParent();
  if (!carrier || parent != carried) {
    carried = parent;
    carrier = parent->GetComponent<MeshRenderer>();
  }
  const MeshRenderer& renderer = *carrier;
  const Skeleton& skeleton = *renderer.model->skeleton;
  if (&skeleton != skeletonSeen) {
    const Skeleton::Attachment* attachment = skeleton.attachments.Find(point);
    if (!attachment) throw DataError(fmt::format("{} has no attachment '{}'", skeleton.ContentId(), point));
    joint = *skeleton.FindJoint(attachment->joint);
    // Only the offset is scaled here: at a scale of 2, an offset of 1 lands 2 from the pivot.
    place = skeleton.Pivot(joint) + attachment->at * skeleton.scale;
    // Set last, so that after a missing attachment throws, the next call looks it up again.
    skeletonSeen = &skeleton;
  }

  PoseSource* source = renderer.CurrentPoseSource();
  const std::span<const AffineRows> pose = source ? source->Pose(*renderer.model) : std::span<const AffineRows>();
  // An empty pose must not be indexed, hence the test.
  const Mat4 moved = pose.empty() ? Mat4() : MatrixOf(pose[joint]);
  GetObject().SetLocalPositionAndRotation(TransformPoint(moved, place), glm::quat_cast(moved));
}

}  // namespace varnokast
