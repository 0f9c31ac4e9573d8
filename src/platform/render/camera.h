#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace varnokast {

class RenderTarget;

/// Looks along its object's Z. While enabled it draws in every frame; a disabled one draws when asked.
class Camera : public Component {
 public:
  float fieldOfView = 40;  ///< degrees, from bottom to top
  /// Half the height that it sees, in metres. Setting it makes the view parallel.
  std::optional<float> orthographicSize;
  float nearClip = 0.5f;
  float farClip = 300;
  LayerMask layers = LayerMask::All();
  /// Without one it draws over what the cameras before it drew.
  std::optional<Color> background = kBlack;
  int order = 0;  ///< a higher one draws later
  bool isMain = false;
  /// Null for the screen.
  std::shared_ptr<RenderTarget> target;

  /// Passes: raised with what it is drawing into, which they may copy from and into with `Graphics::Copy`.
  Event<RenderTarget&> onAfterOpaque;
  Event<RenderTarget&> onAfterTranslucent;

  /// The enabled camera that is marked as the main one. Empty when there is none.
  static Ref<Camera> Main();
  /// The enabled ones, in the order in which they draw.
  static std::vector<Ref<Camera>> All();

  /// Draws into its target now.
  void Render();

  /// Of its target or of the screen.
  Vec2 PixelSize() const;
  Mat4 ViewProjection() const;
  Ray RayThrough(Vec2 pixel) const;
  /// The pixel, and as z the metres in front of the camera: negative for a point behind it.
  Vec3 ToScreen(Vec3 point) const;

 private:
  void OnEnable() override { enabledCameras->insert(this); }
  void OnDisable() override { enabledCameras->erase(this); }
  /// Half of what it sees: at a distance of 1 for a perspective view.
  Vec2 HalfView() const;

  static inline PerRuntime<OrderedSet<Ref<Camera>>> enabledCameras;

  AUTHORED(Camera, Component, (fieldOfView, orthographicSize, nearClip, farClip, layers, background, order, isMain))
};

}  // namespace varnokast
