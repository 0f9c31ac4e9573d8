/*
 * Draws a runtime's frames into its window and feeds the window's events to the Screen. In the
 * draw phase the overlay's batches are gathered, then cameras draw into an intermediate picture or
 * their own targets, the picture is stretched over the window, and the overlay goes on top.
 * Screenshots are read back just before the frame is presented. The OpenGL context must be current
 * for all of this, so DrawFrame claims it once and its helpers rely on that.
 */
#include "platform/render/graphics.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/camera.h"
#include "platform/render/gpu/device.h"
#include "platform/render/gpu/driver_time.h"
#include "platform/render/gpu/icon_atlas.h"
#include "platform/render/gpu/scene_pass.h"
#include "platform/render/gpu/window.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

namespace varnokast {

Graphics::Graphics(const Options& options)
    : window(std::make_unique<gpu::Window>(options.title, options.size, options.offscreen)),
      device(std::make_unique<gpu::Device>()),
      scenePass(std::make_unique<gpu::ScenePass>(*device)) {
  Screen::Current().size = window->PixelSize();
  // DrawFrame uses what DrawQueue::Find gives without a check, and particle emitters draw nothing
  // when it gives none.
  Runtime::Current().Get<DrawQueue>();
  Runtime::Current().On(Phase::Draw, {this, &Graphics::DrawFrame});
}

// Members are destroyed after this body in reverse order, the window last, so its context is
// current while the others release what they hold.
Graphics::~Graphics() { Claim(); }

void Graphics::Claim() { window->MakeCurrent(); }

double Graphics::DriverSeconds() { return gpu::InDriver::Seconds(); }

void Graphics::Poll(Screen& screen) {
  std::vector<WindowEvent> events;
  window->PollEvents(events);
  for (WindowEvent& event : events) screen.Post(std::move(event));
  screen.size = window->PixelSize();
  // The window is told only when the wish changes, not at each poll.
  if (std::exchange(takesText, screen.wantsText) != screen.wantsText) window->SetTextInput(takesText);
  window->KeepAwake(screen.staysAwake);
}

void Graphics::Copy(const Texture& source, const RenderTarget& target, const Material& material) {
  target.Bind();
  device->Cover(material, source);
}

Graphics::Icon Graphics::IconOf(const Model& model, Color teamColor) {
  Claim();
  if (!icons) icons = std::make_unique<gpu::IconAtlas>(*device, *scenePass);
  return {&icons->GetTexture(), icons->RegionOf(model, teamColor)};
}

// A waiting promise also makes DrawFrame draw when drawsEveryFrame is false.
Task<Image> Graphics::Screenshot() { return screenshots.emplace_back().GetTask(); }

void Graphics::Render(Camera& camera, RenderTarget& target) {
  Claim();
  scenePass->Draw(camera, target);
}

void Graphics::DrawFrame() {
  if (drawsEveryFrame || !screenshots.empty()) {
    Claim();
    const Vec2i size = Screen::Current().size;
    // The overlay may render icons, so it is gathered before the screen is the target.
    const auto& overlay = Screen::Current().overlay;
    const std::span<const OverlayBatch> batches = overlay ? overlay() : std::span<const OverlayBatch>();
    DrawCameras(size);
    DrawOverlay(batches, size);
    drawCalls = std::exchange(device->drawCalls, 0);

    // The list is emptied first, so a screenshot asked for while these resolve waits for the next
    // frame and cannot disturb the loop.
    for (const Promise<Image>& screenshot : std::exchange(screenshots, {})) {
      // A player's frame reads nothing back, so the picture's memory counts with the driver too.
      Image image = gpu::InDriver::Around([&] {
        Image pixels{size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
        // Rows arrive bottom first, as Image keeps them. This must precede Present, after which
        // the back buffer's contents are undefined.
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
        return pixels;
      });
      screenshot.Resolve(std::move(image));
    }
    gpu::InDriver::Around([&] { window->Present(); });
    MeshRenderer::PublishVisibility();
  }
  // Frames that are not drawn clear the queue too, or their entries would pile up until the next
  // screenshot.
  DrawQueue::Find()->Clear();
}

void Graphics::DrawCameras(Vec2i size) {
  // At a scale of 0.5, 1280x720 gives 640x360. The floor of 1 keeps a tiny scale or window from
  // asking for an empty target.
  const Vec2i scaled = glm::max(Vec2i(Vec2(size) * renderScale), 1);
  if (!picture || picture->Size() != scaled) picture = std::make_unique<RenderTarget>(scaled);
  bool anyOnScreen = false;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera) continue;
    anyOnScreen |= !camera->target;
    scenePass->Draw(*camera, camera->target ? *camera->target : *picture);
  }

  {
    const gpu::InDriver inDriver;
    // Sends the cover, the overlay and the later read-back to the window, whose size may differ
    // from the picture's.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
  }
  if (anyOnScreen) {
    device->Cover(Material::Named("smooth_edges"), *picture);
  } else {
    // With no camera on screen the picture may still hold an older frame, so it is not shown.
    device->Clear(kBlack);
  }
}

void Graphics::DrawOverlay(std::span<const OverlayBatch> batches, Vec2i size) {
  // Maps pixels from the bottom left: in a 1280x720 window, (640, 360) lands in the centre.
  device->viewProjection = glm::orthoLH_NO<float>(0, size.x, 0, size.y, -1, 1);
  for (const auto& [texture, vertices] : batches) {
    ShaderGlobals::Current().values["_Premultiplied"] = texture->IsPremultiplied() ? 1.0f : 0.0f;
    device->DrawLoose(Material::Named("overlay"), vertices, texture);
  }
}

}  // namespace varnokast
