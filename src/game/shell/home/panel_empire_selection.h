#pragma once

#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class SOEmpire;
class UiImage;
class UiText;

/// The card of one empire in the list.
class PanelEmpireSelection : public Component {
 public:
  void Setup(const SOEmpire& empire);
  void EnableButtonToSelectEmpire(bool enable) { goButtonSelectEmpire->SetActive(enable); }
  void SetSelectedStatus();
  void ButtonSelectEmpire();

 private:
  /// Chosen already, in a list that does not insist on a choice.
  bool IsShownAsSelected() const;
  Sequence CouGoBack();

  Ref<UiText> textEmpireName;
  Ref<UiText> textEmpireDescription;
  Ref<SceneObject> picturesByEmpire;  ///< one child for each id
  Ref<SceneObject> goButtonSelectEmpire;
  Ref<UiText> textButtonSelectEmpireToBattle;
  Ref<UiImage> imageButtonSelectEmpire;
  Sprite spriteButtonEmpireSelected;
  Sprite spriteButtonEmpireNormal;
  LocalizedText localizedStringEmpireSelected;
  LocalizedText localizedStringSelectEmpire;
  LocalizedText localizedStringEmpireNoAvaible;
  Ref<const SOEmpire> soEmpire;

  AUTHORED(PanelEmpireSelection, Component,
           (textEmpireName, textEmpireDescription, picturesByEmpire, goButtonSelectEmpire,
            textButtonSelectEmpireToBattle, imageButtonSelectEmpire, spriteButtonEmpireSelected,
            spriteButtonEmpireNormal, localizedStringEmpireSelected, localizedStringSelectEmpire,
            localizedStringEmpireNoAvaible, ButtonSelectEmpire))
};

}  // namespace varnokast
