#pragma once

#include "platform/base/geometry.h"
#include "platform/render/image.h"
#include "platform/render/overlay.h"
#include "platform/scene/coroutine.h"

namespace varnokast {

class Camera;
class RenderTarget;
class Screen;

namespace gpu {
class Device;
class IconAtlas;
class ScenePass;
class Window;
}  // namespace gpu

/// A runtime's window and renderer. Servers and most tests install none.
class Graphics : public Object {
 public:
  struct Options {
    std::string title;
    Vec2i size{1280, 720};
    bool offscreen = false;  ///< needs no display
  };

  struct Icon {
    const Texture* texture;
    Rect uv;
  };

  /// The share of the screen's pixels, along each side, at which cameras draw the world.
  float renderScale = 1;
  /// When false, frames are drawn only for a screenshot: for tests that mostly wait.
  bool drawsEveryFrame = true;

  /// Throws a std::runtime_error that tells a player what is missing.
  explicit Graphics(const Options& options);
  ~Graphics() override;
  /// Null in a runtime that has none.
  static Graphics* Find() { return Runtime::Current().Find<Graphics>(); }

  /// Fills a target through a material, whose shader reads the source as "_Source". The two must differ.
  void Copy(const Texture& source, const RenderTarget& target, const Material& material);
  /// A portrait of a model, rendered when it is first asked for.
  Icon IconOf(const Model& model, Color teamColor);
  /// The picture of the next frame.
  Task<Image> Screenshot();
  /// Of the last frame that was drawn.
  int DrawCalls() const { return drawCalls; }
  /// The processor time that this thread has spent so far inside the driver's calls that draw, upload, change targets,
  /// present and read back: what the game itself takes is the thread's time less this.
  static double DriverSeconds();

  // For the rest of this layer.

  void Render(Camera& camera, RenderTarget& target);
  void Poll(Screen& screen);
  /// Several runtimes may share a thread, so each claims the device before it uses it.
  void Claim();

 private:
  void DrawFrame();
  void DrawCameras(Vec2i size);
  void DrawOverlay(std::span<const OverlayBatch> batches, Vec2i size);

  std::unique_ptr<gpu::Window> window;
  std::unique_ptr<gpu::Device> device;
  std::unique_ptr<gpu::ScenePass> scenePass;
  std::unique_ptr<gpu::IconAtlas> icons;
  std::unique_ptr<RenderTarget> picture;
  std::vector<Promise<Image>> screenshots;
  int drawCalls = 0;
  bool takesText = false;
};

}  // namespace varnokast
