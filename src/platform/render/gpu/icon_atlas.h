#pragma once

#include "platform/render/gpu/scene_pass.h"
#include "platform/render/texture.h"

namespace varnokast::gpu {

/// The portraits of models, all in one texture. When it is full, the oldest gives up its place.
class IconAtlas {
 public:
  IconAtlas(Device& device, ScenePass& scenePass) : device(device), scenePass(scenePass) {}

  const Texture& GetTexture() const { return atlas; }
  Rect RegionOf(const Model& model, Color teamColor);

 private:
  static constexpr int kIconSide = 192;
  static constexpr int kColumns = 10;

  void Render(const Model& model, Color teamColor, Vec2i corner);

  Device& device;
  ScenePass& scenePass;
  RenderTarget atlas{Vec2i(kIconSide * kColumns)};
  /// Twice as large, for smooth edges.
  RenderTarget draft{Vec2i(kIconSide * 2)};
  std::array<std::pair<const Model*, Color>, kColumns * kColumns> places{};
  size_t nextPlace = 0;
};

}  // namespace varnokast::gpu
