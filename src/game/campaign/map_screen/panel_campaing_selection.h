#pragma once

#include "game/core/singleton.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class SOCampaing;
class UiSlider;
class UiText;

/// One campaign in the list.
class PanelCampaingSelection : public Singleton<PanelCampaingSelection> {
 public:
  void Setup(SOCampaing& argSoCampaing);
  void SetupTexts();
  void ButtonOpenScrollMap();

  /// "12%": won tiers over all tiers, to the nearest whole percent.
  static std::string ProgressionText(float progression);

 private:
  void ShowLooks();
  void OnEnable() override {
    if (soCampaing) SetupTexts();
  }

  Ref<UiText> textCampaingName;
  Ref<UiText> textCampaingDescription;
  Ref<UiText> textTechTreeProgression;
  Ref<UiSlider> sliderProgressionValue;
  Ref<SOCampaing> soCampaing;
  // The card's looks: the people of the campaign's empire, and whether the campaign can be opened yet.
  Ref<SceneObject> picturesByEmpire;
  Ref<SceneObject> goButtonOpenScrollMap;
  Ref<SceneObject> goButtonClosed;
  Ref<SceneObject> goProgress;
  Ref<SceneObject> goClosedVeil;
  LocalizedText localizedStringNotAvailableYet{"campaign.not_available_yet"};  ///< {0}: where it will be announced

  AUTHORED(PanelCampaingSelection, Singleton,
           (textCampaingName, textCampaingDescription, textTechTreeProgression, sliderProgressionValue,
            picturesByEmpire, goButtonOpenScrollMap, goButtonClosed, goProgress, goClosedVeil,
            localizedStringNotAvailableYet, ButtonOpenScrollMap))
};

}  // namespace varnokast
