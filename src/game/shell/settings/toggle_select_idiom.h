/*
 * A toggle that stands for one locale; `Setup` has to run before `SelectToogle`, or the choice
 * falls on locale 0.
 */
#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class UiImage;
class UiToggle;
class UiToggleGroup;
struct Sprite;

/// The flag of one language.
class ToggleSelectIdiom : public Component {
 public:
  void Setup(const Sprite& flag, int locale, UiToggleGroup& group);
  void SelectToogle();

 private:
  Ref<UiImage> imagePerfilIcon;
  Ref<UiToggle> refToggle;
  // Not in `AUTHORED`, since `Setup` supplies it.
  int indexLocalization = 0;

  AUTHORED(ToggleSelectIdiom, Component, (imagePerfilIcon, refToggle, SelectToogle))
};

}  // namespace varnokast
