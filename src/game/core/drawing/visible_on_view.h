#pragma once

#include "platform/render/mesh_renderer.h"

namespace varnokast {

/// Tells the scene when the model on its object comes into, or leaves, the view of the cameras.
class VisibleOnView : public Component {
 public:
  Event<bool> OnVisible;

  bool Visible() const { return GetComponent<MeshRenderer>()->IsVisible(); }

 private:
  void OnCreate() override {
    GetComponent<MeshRenderer>()->onVisibilityChanged.Add({this, [this](bool visible) { OnVisible.Raise(visible); }});
  }

  AUTHORED(VisibleOnView, Component, (OnVisible))
};

}  // namespace varnokast
