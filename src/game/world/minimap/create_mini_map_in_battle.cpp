/*
 * Points the marks layer at a camera's render target, and paints the map's picture and keeps it
 * current in a sequence started on each enabling. CleanMiniMap only queues a cell; the sequence
 * recolours queued cells once they are in sight and uploads the whole picture again. Uploads are
 * at least half a second to a second apart.
 */
#include "game/world/minimap/create_mini_map_in_battle.h"

#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/map/so_nature_map_data.h"
#include "game/world/minimap/nature_map_texture_generator.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void CreateMiniMapInBattle::OnCreate() {
  constexpr int kMarksSide = 240;
  Instance = this;
  // The camera must not move with the interface around it.
  cameraRenderMiniMap->GetObject().SetParent({}, false);
  cameraRenderMiniMap->target = std::make_shared<RenderTarget>(Vec2i(kMarksSide));
  rawImageMarks->sprite = Sprite::OfTexture(cameraRenderMiniMap->target);
}

Sequence CreateMiniMapInBattle::CouKeepPicture() {
  co_await Until([] { return GridmapResources::Instance && GridmapResources::Instance->soNatureMapData; });
  const Ref<SONatureMapData> map = GridmapResources::Instance->soNatureMapData;
  // Made once and kept, so when the sequence starts again after a later enabling, cells already
  // repainted stay that way.
  if (!texture2DMiniMap) {
    picture = NatureMapTextureGenerator::GenerateNatureMapTexture(*map, false);
    texture2DMiniMap = std::make_shared<Texture>(picture.size, TextureFilter::Nearest);
    rawImageMiniMap->sprite = Sprite::OfTexture(texture2DMiniMap);
    rawImageFog->sprite = Sprite::OfTexture(FogWarSetup::Instance->TextureFogWar());
  }
  const auto repaintIfSeen = [&](Vec2i cell) {
    // A cell is 2 metres wide here, so cell (3, 5) is tested around its centre at (7, 11).
    const bool seen = FogWarSetup::Instance->GetIfWorldBoundsAreFullVisible({FromXZ(Vec2(cell * 2 + 1)), Vec3(0.475f)});
    if (seen) picture.Set(cell, map->colorMinimap);
    return seen;
  };
  while (true) {
    texture2DMiniMap->Upload({}, picture.size, picture.rgba);
    co_await Seconds(Rng().Range(0.5f, 1.0f));
    // The predicate does the repainting as it picks what to erase. Cells out of sight stay queued,
    // and the wait ends only when at least one was repainted.
    co_await Until([&] { return std::erase_if(listPixelPositionToClean, repaintIfSeen) > 0; });
  }
}

}  // namespace varnokast
