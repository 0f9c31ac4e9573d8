#include "platform/animation/attachment_point.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/model/model.h"
#include "platform/model/skeleton.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {

void AttachmentPoint::OnLateUpdate() {
  if (Graphics::Find()) Follow();
}

void AttachmentPoint::Follow() {
  const MeshRenderer& carrier = *GetObject().Parent()->GetComponent<MeshRenderer>();
  const Skeleton& skeleton = *carrier.model->skeleton;
  const Skeleton::Attachment* attachment = skeleton.attachments.Find(point);
  if (!attachment) throw DataError(fmt::format("{} has no attachment '{}'", skeleton.ContentId(), point));

  const int joint = *skeleton.FindJoint(attachment->joint);
  const std::span<const Mat4> pose =
      carrier.poseSource ? carrier.poseSource->Pose(*carrier.model) : std::span<const Mat4>();
  const Mat4 moved = pose.empty() ? Mat4() : pose[joint];
  GetObject().SetLocalPosition(TransformPoint(moved, skeleton.Pivot(joint) + attachment->at * skeleton.scale));
  GetObject().SetLocalRotation(glm::quat_cast(moved));
}

}  // namespace varnokast
