#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class UiImage;
class UiToggle;
class UiToggleGroup;
struct Sprite;

/// One icon to pick. Its index is its place among its siblings.
class ToggleSelectPerfilIcon : public Component {
 public:
  void Setup(const Sprite& sprite, UiToggleGroup& group);
  void SelectToogle();

 private:
  Ref<UiImage> imagePerfilIcon;
  Ref<UiToggle> refToggle;

  AUTHORED(ToggleSelectPerfilIcon, Component, (imagePerfilIcon, refToggle, SelectToogle))
};

}  // namespace varnokast
