/*
 * Takes pictures of the current runtime and counts their pixels. `AddGraphics` has to come before
 * `Screenshot`, which asks the installed graphics for its picture.
 */
#include "support/pictures.h"

#include "platform/content/content.h"
#include "platform/ui/sprite.h"

namespace varnokast {

Graphics& AddGraphics(Vec2i size) {
  CheckPictures(Content::Current().Library());
  Graphics& graphics = Runtime::Current().Install<Graphics>(Graphics::Options{.size = size, .offscreen = true});
  graphics.drawsEveryFrame = false;
  return graphics;
}

Image Screenshot(Rig& rig, const std::string& name) {
  const Task<Image> picture = Graphics::Find()->Screenshot();
  // Game time moves on while the picture is pending, and the wait throws after 30 virtual seconds.
  rig.RunUntil([&] { return picture.Done(); });
  if (const char* folder = std::getenv("VARNOKAST_SCREENSHOTS"); folder && !name.empty()) {
    picture.Result().SavePng(fmt::format("{}/{}.png", folder, name));
  }
  return picture.Result();
}

float ShareOf(const Image& image, const std::function<bool(Color)>& test, std::optional<Rect> area) {
  const Vec2i low = area ? Vec2i(area->min) : Vec2i(0);
  // The upper corner is excluded: from (10, 10) to (20, 15) there are 50 pixels, so 5 that pass
  // give 0.1.
  const Vec2i high = area ? Vec2i(area->max) : image.size;
  int passed = 0;
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) passed += test(image.At({x, y}));
  }
  return static_cast<float>(passed) / ((high.x - low.x) * (high.y - low.y));
}

}  // namespace varnokast
