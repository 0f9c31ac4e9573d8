#pragma once

#include "platform/render/material.h"
#include "platform/render/pose_source.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Draws a model at its object, on its object's layer. All that share a model and a material cost one draw call.
class MeshRenderer : public Component {
 public:
  Ref<Model> model;
  Ref<Material> material;  ///< empty for the lit one
  PropertyBlock properties;
  Ref<PoseSource> poseSource;
  /// Raised after a frame in which some camera began, or all ceased, to see it.
  Event<bool> onVisibilityChanged;

  void SetTeamColor(Color color) { properties["_TeamColor"] = color; }
  bool IsVisible() const { return visible; }
  /// What `poseSource` is, cast once for as long as it stays the same; null when there is none or it is gone.
  PoseSource* CurrentPoseSource() const;
  /// For a walk over many renderers, asks the memory ahead for what drawing reads of it: first its own fields, and a
  /// little later what those lead to, its object, pose source and values.
  void Prefetch() const {
    __builtin_prefetch(this);
    __builtin_prefetch(&properties);
    __builtin_prefetch(&poseSource);
  }
  void PrefetchParts() const;

  /// The enabled ones.
  static const std::vector<MeshRenderer*>& All() { return *enabledRenderers; }
  void NoteSeen() { seen = true; }
  /// Ends a frame's noting.
  static void PublishVisibility();

 private:
  void OnEnable() override;
  void OnDisable() override;

  static inline PerRuntime<std::vector<MeshRenderer*>> enabledRenderers;

  /// The Ref keeps the anchor of the source that was cast from being reused by another.
  mutable Ref<PoseSource> sourceSeen;
  mutable PoseSource* source = nullptr;
  size_t placeInList = 0;
  bool seen = false;
  bool visible = false;

  AUTHORED(MeshRenderer, Component, (model, material, properties, onVisibilityChanged))
};

}  // namespace varnokast
