/*
 * Paints a map record into an image in three layers: the ground colour, then the cells whose type
 * is drawn on the minimap, then optional white town squares on top.
 */
#include "game/world/minimap/nature_map_texture_generator.h"

#include "game/world/map/so_nature_map_data.h"
#include "game/world/nature/dictionary_so_wrapper_nature_resource_type_to_draw.h"

namespace varnokast {

Image NatureMapTextureGenerator::GenerateNatureMapTexture(const SONatureMapData& map, bool withTownCenters) {
  // A resource hides the decoration under it, also one that is not drawn itself.
  GridXZ<NatureResourceType> shown;
  WriteCells(map.listNatureDataDecorations, shown);
  WriteCells(map.listNatureDataResources, shown);

  Image picture = Image::Filled(shown.GridSize(), map.colorMinimap);
  shown.ForEachCell([&](int x, int z, NatureResourceType type) {
    // `Item` throws for an unlisted type, so the type of every visited cell needs an asset, even
    // one that is not drawn.
    const SOWrapperNatureResourceTypeToDraw& kind = DictionarySOWrapperNatureResourceTypeToDraw::Instance->Item(type);
    if (kind.canDrawInMiniMap) picture.Set({x, z}, kind.colorResourceMiniMap);
  });
  for (const Vec2 town : withTownCenters ? map.listPositionsTownCenters : std::vector<Vec2>()) {
    // Fills a 4 by 4 block around half the town's position: a town at (100, 60) covers pixels 48
    // to 51 and 28 to 31.
    for (int pixel = 0; pixel < 16; ++pixel)
      picture.Set(Vec2i(RoundToInt(town.x / 2) + pixel % 4, RoundToInt(town.y / 2) + pixel / 4) - 2, kWhite);
  }
  return picture;
}

}  // namespace varnokast
