/*
 * Reads sprites from content text and checks that drawings have their rasters. The part before the
 * colon picks where the name is looked up: the theme, the icon font, the content library or the
 * model reader. Rasters are checked separately, over the whole library.
 */
#include "platform/ui/sprite.h"

#include <fmt/ranges.h>

#include <filesystem>

#include "platform/base/files.h"
#include "platform/content/content.h"
#include "platform/model/model.h"
#include "platform/ui/theme.h"

namespace varnokast {

void Codec<Sprite>::Read(const Node& node, Sprite& sprite, const Reading& reading) {
  // Only the first colon splits the text. Without one, as in "none", the whole text is the kind
  // and the name is empty.
  const size_t colon = node.Text().find(':');
  const std::string kind = node.Text().substr(0, colon);
  const std::string name = colon == std::string::npos ? "" : node.Text().substr(colon + 1);
  if (kind == "none") {
    sprite = {};
  } else if (kind == "surface") {
    if (!Theme::Current().surfaces.contains(name)) node.Fail(fmt::format("the theme has no surface '{}'", name));
    sprite = Sprite::OfSurface(name);
  } else if (kind == "icon") {
    if (Runtime::Current().Get<FontLibrary>().FindIcon(name).index == 0)
      node.Fail(fmt::format("there is no icon '{}'", name));
    sprite = {Sprite::Kind::Icon, name};
  } else if (kind == "picture") {
    // This looks for the drawing in the content, while the raster is left to CheckPictures.
    if (!Content::Current().Library().HasFile("pictures/" + name + ".svg"))
      node.Fail(fmt::format("there is no picture '{}'", name));
    sprite = {Sprite::Kind::Picture, name};
  } else if (kind == "model") {
    sprite = Sprite::OfModel(ReadAs<Ref<Model>>(Node::Plain(name, node.Where()), reading));
  } else {
    node.Fail("expected surface:, icon:, picture: or model: and a name");
  }
}

std::string PictureFile(const std::string& name) { return ProgramFolder() + "/pictures/" + name + ".png"; }

void CheckPictures(const ContentLibrary& library) {
  constexpr std::string_view kFolder = "pictures/";
  constexpr std::string_view kDrawing = ".svg";
  std::vector<std::string> missing;
  for (const std::string& path : library.PathsEndingIn("pictures", kDrawing)) {
    // For "pictures/wood.svg", 17 characters less 9 and 4 leave the 4 of "wood".
    const std::string name = path.substr(kFolder.size(), path.size() - kFolder.size() - kDrawing.size());
    if (!std::filesystem::exists(PictureFile(name))) missing.push_back(name);
  }
  // Names are gathered before throwing, so one error lists them all.
  if (!missing.empty()) {
    throw DataError(fmt::format("the pictures {} are missing beside the program", fmt::join(missing, ", ")));
  }
}

}  // namespace varnokast
