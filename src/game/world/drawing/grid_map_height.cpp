/*
 * Bakes a noise texture into the floor material once, then queues an 8 by 8 grid of floor
 * fragments on each update, with the look of the current biome. Without a draw queue both steps
 * are skipped, but the instance is still published, so height queries work.
 */
#include "game/world/drawing/grid_map_height.h"

#include "game/world/map/so_nature_map_data.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "platform/model/model.h"
#include "platform/render/draw_queue.h"
#include "platform/render/texture.h"

namespace varnokast {

void GridMapHeight::OnCreate() {
  Instance = this;
  if (!DrawQueue::Find()) return;
  constexpr int kSide = 640;
  const auto byte = [](float share) { return static_cast<uint8_t>(Clamp01(share) * 255); };
  std::vector<uint8_t> rgba;
  for (int z = 0; z < kSide; ++z) {
    for (int x = 0; x < kSide; ++x) {
      // Red is the height; green and blue are patches and speckles for the shader to break it up with.
      const Vec2 at = Vec2(x, z) / float{kSide};
      rgba.insert(rgba.end(), {byte(HeightAt(at)), byte(HeightAt(at * 4.3f)), byte(HeightAt(at * 21.0f)), 255});
    }
  }
  const auto textureHeight = std::make_shared<Texture>(Vec2i(kSide));
  textureHeight->Upload({}, Vec2i(kSide), rgba);
  materialFloorFragment->textures["_Height"] = textureHeight;
}

void GridMapHeight::OnUpdate() {
  if (!DrawQueue::Find()) return;
  constexpr int kFragments = 8;
  // 160 / 8 sets the fragment origins 20 apart, from 0 to 140 on both axes.
  constexpr float kFragmentSide = kWorldSide / kFragments;
  // For a biome with no entry, the lookup inserts an empty block.
  const PropertyBlock& look = biomeLooks[GridmapNatureDecoration::Instance->Biome()];
  for (int x = 0; x < kFragments; ++x) {
    for (int z = 0; z < kFragments; ++z) {
      DrawQueue::Add(*meshFloorFragment, *materialFloorFragment, Compose(Vec3(x, 0, z) * kFragmentSide), {}, {}, &look);
    }
  }
}

}  // namespace varnokast
