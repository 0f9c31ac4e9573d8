#pragma once

#include "platform/render/image.h"
#include "platform/scene/coroutine.h"

namespace varnokast {

class Graphics;

enum class TextureFilter { Smooth, Nearest };

/// An RGBA picture on the graphics device, transparent at first. In a runtime with no graphics it holds nothing, and
/// whatever is done with it does nothing.
class Texture {
 public:
  explicit Texture(Vec2i size, TextureFilter filter = TextureFilter::Smooth);
  virtual ~Texture();
  Texture(const Texture&) = delete;

  Vec2i Size() const { return size; }
  void Upload(Vec2i corner, Vec2i area, std::span<const uint8_t> rgba);
  /// Whether its colours are already multiplied by its alpha, as those of anything rendered are.
  virtual bool IsPremultiplied() const { return false; }
  unsigned Handle() const { return handle; }

 protected:
  /// Whether there is a device, which is then ready for this texture.
  bool Claim() const;

 private:
  Ref<Graphics> graphics;
  Vec2i size;
  unsigned handle = 0;
};

/// A texture that cameras and copies draw into.
class RenderTarget : public Texture {
 public:
  explicit RenderTarget(Vec2i size, TextureFilter filter = TextureFilter::Smooth);
  ~RenderTarget() override;

  bool IsPremultiplied() const override { return true; }
  /// What it holds now, delivered in a later frame so that nothing waits for the device. Empty with no graphics.
  Task<Image> ReadBack() const;
  /// Directs drawing into the whole of it.
  void Bind() const;

 private:
  unsigned framebuffer = 0;
  unsigned depth = 0;
};

}  // namespace varnokast
