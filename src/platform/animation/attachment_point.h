#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// Keeps its object at a named point of the model that its parent draws, however that model moves: for tools, heads and
/// whatever else is carried.
class AttachmentPoint : public Component {
 public:
  std::string point;

 private:
  void OnEnable() override { Follow(); }
  void OnLateUpdate() override;
  void Follow();

  AUTHORED(AttachmentPoint, Component, (point))
};

}  // namespace varnokast
