#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class Camera;
class Material;
class Model;

/// Keeps the picture of worn earth that the ground shows. A mark is drawn into it once, and stays.
class CameraDrawErosion : public Component {
 public:
  static constexpr int kCreationOrder = -1;
  static inline Published<CameraDrawErosion> Instance;

  Ref<Camera> refCameraThatRenderErosion;
  Ref<Model> meshMark;
  Ref<Material> materialResourceErosion;
  Ref<Material> materialFloor;  ///< gets the picture as "_Erosion"
  int resolution = 1024;

  void AddMark(Vec3 center, float radius, Color color) { marks.push_back({Compose(center, {}, Vec3(radius)), color}); }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  std::vector<std::pair<Mat4, Color>> marks;  ///< not drawn yet

  AUTHORED(CameraDrawErosion, Component,
           (refCameraThatRenderErosion, meshMark, materialResourceErosion, materialFloor, resolution))
};

/// Leaves a mark on the ground beneath its object, when that is first active.
class DrawErosionQuad : public Component {
 public:
  float radius = 1;  ///< metres
  Color color;

 private:
  void OnCreate() override {
    if (CameraDrawErosion::Instance) CameraDrawErosion::Instance->AddMark(Position(), radius, color);
    Destroy(GetObject());
  }

  AUTHORED(DrawErosionQuad, Component, (radius, color))
};

}  // namespace varnokast
