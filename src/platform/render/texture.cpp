/*
 * Creates, fills and deletes textures and render targets, and copies rendered pixels back. Work on
 * the device starts with Claim and is skipped when there is none. ReadBack only starts a copy into
 * a pixel buffer; CollectPixels then looks once a frame whether the copy is done, and delivers the
 * image.
 */
#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include "platform/render/gpu/driver_time.h"
#include "platform/render/graphics.h"

namespace varnokast {
namespace {

/// Holds only values, since the target may be gone before the pixels arrive.
Task<Image> CollectPixels(Ref<Graphics> graphics, GLuint buffer, Vec2i size) {
  // Placed after the glReadPixels of ReadBack, so once it signals, the buffer holds the pixels.
  const GLsync fence = graphics ? glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr;
  // The zero timeout makes this a poll. Anything but a timeout, a failed wait included, ends the
  // loop.
  do {
    co_await NextFrame();
    // The device may go during a wait, and then the buffer and the fence must not be touched.
    if (!graphics) co_return Image();
    graphics->Claim();
  } while (gpu::InDriver::Around([&] { return glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 0); }) ==
           GL_TIMEOUT_EXPIRED);

  const gpu::InDriver inDriver;
  Image image;
  const GLsizeiptr length = GLsizeiptr{size.x} * size.y * 4;
  glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
  // A failed mapping leaves the image empty, and the buffer and fence are still deleted.
  if (const auto* bytes = static_cast<uint8_t*>(glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, length, GL_MAP_READ_BIT))) {
    image = {size, {bytes, bytes + length}};
  }
  // Deleting the buffer also unmaps and unbinds it.
  glDeleteBuffers(1, &buffer);
  glDeleteSync(fence);
  co_return image;
}

}  // namespace

// At least one pixel each way: (0, 64) becomes (1, 64). The size is kept even with no device.
Texture::Texture(Vec2i wanted, TextureFilter filter) : graphics(Graphics::Find()), size(glm::max(wanted, 1)) {
  if (!Claim()) return;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  // Without data, glTexImage2D would leave the contents undefined instead of transparent.
  const std::vector<uint8_t> clear(static_cast<size_t>(size.x) * size.y * 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    // Only level 0 exists, and the default minifying filter expects mipmaps, without which the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, scaling, filter == TextureFilter::Smooth ? GL_LINEAR : GL_NEAREST);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
  if (Claim()) glDeleteTextures(1, &handle);
}

bool Texture::Claim() const {
  if (graphics) graphics->Claim();
  return static_cast<bool>(graphics);
}

void Texture::Upload(Vec2i corner, Vec2i area, std::span<const uint8_t> rgba) {
  // Checked before the device, so a short span throws even with no graphics. An area of 8 by 4
  // needs 128 bytes.
  if (rgba.size() < static_cast<size_t>(area.x) * area.y * 4) throw std::logic_error("too few pixels to upload");
  if (!Claim()) return;
  const gpu::InDriver inDriver;
  glBindTexture(GL_TEXTURE_2D, handle);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, area.x, area.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

RenderTarget::RenderTarget(Vec2i wanted, TextureFilter filter) : Texture(wanted, filter) {
  if (!Claim()) return;
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Size().x, Size().y);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

// Runs before the base destructor, so the framebuffer goes before the texture attached to it.
RenderTarget::~RenderTarget() {
  if (!Claim()) return;
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &depth);
}

void RenderTarget::Bind() const {
  if (!Claim()) return;
  // Changing targets hands the last one's triangles on to be drawn.
  const gpu::InDriver inDriver;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, Size().x, Size().y);
}

Task<Image> RenderTarget::ReadBack() const {
  if (!Claim()) return CollectPixels({}, 0, {});
  GLuint buffer = 0;
  // Makes this target the one that glReadPixels reads, and leaves it bound afterwards.
  Bind();
  const gpu::InDriver inDriver;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
  glBufferData(GL_PIXEL_PACK_BUFFER, GLsizeiptr{Size().x} * Size().y * 4, nullptr, GL_STREAM_READ);
  // With a pack buffer bound, the null is an offset into that buffer, not an address.
  glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  return CollectPixels(Graphics::Find(), buffer, Size());
}

}  // namespace varnokast
