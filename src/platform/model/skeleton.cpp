/*
 * Numbers the joints in listed order once the asset has loaded, and adds up their offsets into
 * pivots.
 */
#include "platform/model/skeleton.h"

#include <fmt/core.h>

namespace varnokast {

std::optional<int> Skeleton::FindJoint(const std::string& name) const {
  const int* index = indices.Find(name);
  return index ? std::optional(*index) : std::nullopt;
}

void Skeleton::OnLoaded() {
  for (const auto& [name, joint] : joints) {
    // Looked up before the joint itself is inserted, so a parent's number is always lower than its
    // child's.
    const std::optional<int> parent = FindJoint(joint.parent);
    if (!parent) Fail(fmt::format("the parent of '{}' is not listed before it", name));
    // JointCount counts pivots, so this must precede the push below.
    indices.insert(name, JointCount());
    parents.push_back(*parent);
    pivots.push_back(pivots[*parent] + joint.at * scale);
  }
  for (const auto& [name, attachment] : attachments) {
    if (!FindJoint(attachment.joint)) Fail(fmt::format("the attachment '{}' names no joint", name));
  }
}

}  // namespace varnokast
