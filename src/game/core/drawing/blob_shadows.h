#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class Material;
class Model;

/// Draws all the soft round shadows of a scene in one call.
class DrawInstancedAllBlobShadows : public Component {
 public:
  static inline Published<DrawInstancedAllBlobShadows> Instance;

  Ref<Model> meshPlaneShadow;
  Ref<Material> materialPlaneShadow;

  /// For this frame.
  void AddBlobShadowTemporalToRender(const Mat4& placement) const;
  void AddBlobShadowPersistentToRender(const Mat4& placement) {
    listMatrix4x4ToDrawShadowsPersistent.push_back(placement);
  }
  void ClearListBlobShadowPersistent() { listMatrix4x4ToDrawShadowsPersistent.clear(); }

 private:
  void OnCreate() override { Instance = this; }
  void OnLateUpdate() override;

  std::vector<Mat4> listMatrix4x4ToDrawShadowsPersistent;

  AUTHORED(DrawInstancedAllBlobShadows, Component, (meshPlaneShadow, materialPlaneShadow))
};

/// Gives its object one of those shadows.
class DrawBlobShadow : public Component {
 public:
  float ShadowRadius = 0.5f;

 private:
  void OnUpdate() override;

  AUTHORED(DrawBlobShadow, Component, (ShadowRadius))
};

/// Keeps its object, a shadow with a shape of its own, on the ground beneath another.
class BlobShadow : public Component {
 public:
  Ref<SceneObject> transformObjectOwnerOfThisShadow;
  float rotationOffset = 0;  ///< degrees about the vertical

 private:
  void OnUpdate() override;

  AUTHORED(BlobShadow, Component, (transformObjectOwnerOfThisShadow, rotationOffset))
};

}  // namespace varnokast
