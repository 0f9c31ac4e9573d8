#pragma once

#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class SOEmpire;
class UiImage;
class UiSlider;
class UiText;

/// The card of one empire in the list.
class PanelEmpireSelection : public Component {
 public:
  void Setup(const SOEmpire& empire);
  void EnableButtonToSelectEmpire(bool enable) { goButtonSelectEmpire->SetActive(enable); }
  void SetSelectedStatus();
  void ButtonSelectEmpire();
  /// Shows the empire's tree, and has its progress brought up to date on the way back.
  void ButtonOpenTechTree();
  /// Opens the customization screen on this empire.
  void ButtonCustomizeEmpire();
  /// Counts the share of the tree that is owned toward its value now, over a second.
  void UpdateTechTreeProgress();

 private:
  /// Chosen already, in a list that does not insist on a choice.
  bool IsShownAsSelected() const;
  /// Sounds the press, or refuses it with a message for an empire that cannot be chosen.
  bool PressedWhileSelectable() const;
  Sequence CouGoBack();
  Sequence CouUpdateTechTreeProgress();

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
  Ref<UiText> textTechTreeProgression;
  Ref<UiSlider> sliderProgressionValue;
  Ref<UiText> textButtonResearch;
  LocalizedText localizedStringResearch;
  LocalizedText localizedStringSee;
  Ref<const SOEmpire> soEmpire;
  float previousTechTreeResearchProgress = 0;

  AUTHORED(PanelEmpireSelection, Component,
           (textEmpireName, textEmpireDescription, picturesByEmpire, goButtonSelectEmpire,
            textButtonSelectEmpireToBattle, imageButtonSelectEmpire, spriteButtonEmpireSelected,
            spriteButtonEmpireNormal, localizedStringEmpireSelected, localizedStringSelectEmpire,
            localizedStringEmpireNoAvaible, textTechTreeProgression, sliderProgressionValue, textButtonResearch,
            localizedStringResearch, localizedStringSee, ButtonSelectEmpire, ButtonOpenTechTree, ButtonCustomizeEmpire))
};

}  // namespace varnokast
