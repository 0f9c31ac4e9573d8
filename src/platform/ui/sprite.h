#pragma once

#include <memory>
#include <string>

#include "platform/scene/authored.h"

namespace varnokast {

class ContentLibrary;
class Model;
class Texture;

/// A picture that the interface can show. Content writes it as `surface:panel` (from the theme), `icon:sword` (from the
/// icon font), `picture:wood` (content/pictures/wood.svg), `model:models/archer` (a portrait of that model) or `none`.
struct Sprite {
  enum class Kind { None, Surface, Icon, Picture, Model, Texture };

  Kind kind = Kind::None;
  std::string name;
  Ref<Model> model;
  std::shared_ptr<const Texture> texture;

  static Sprite OfSurface(std::string name) { return {Kind::Surface, std::move(name)}; }
  static Sprite OfModel(Ref<Model> model) { return {.kind = Kind::Model, .model = std::move(model)}; }
  /// Stretched over its rectangle, with its first row at the bottom.
  static Sprite OfTexture(std::shared_ptr<const Texture> texture) {
    return {.kind = texture ? Kind::Texture : Kind::None, .texture = std::move(texture)};
  }

  explicit operator bool() const { return kind != Kind::None; }
  bool operator==(const Sprite&) const = default;
};

template <>
struct Codec<Sprite> {
  static void Read(const Node& node, Sprite& sprite, const Reading& reading);
};

/// Where the build puts the raster of a picture.
std::string PictureFile(const std::string& name);
/// Throws a DataError that names the pictures of the content with no raster where the build puts them, as a copy of
/// the program without its folder of pictures would have: the interface would show empty places for them.
void CheckPictures(const ContentLibrary& library);

}  // namespace varnokast
