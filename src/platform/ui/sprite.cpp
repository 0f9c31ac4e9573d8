#include "platform/ui/sprite.h"

#include "platform/base/files.h"
#include "platform/content/content.h"
#include "platform/model/model.h"
#include "platform/ui/theme.h"

namespace varnokast {

void Codec<Sprite>::Read(const Node& node, Sprite& sprite, const Reading& reading) {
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

}  // namespace varnokast
