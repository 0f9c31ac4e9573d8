#pragma once

#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_color.h"

namespace varnokast {

class UiImage;
class UiText;

/// The button of one difficulty tier of a stage.
class ContainerMissionTierSelection : public Component {
 public:
  LocalizedText tierName;  ///< as the locked-tier notice names it

  void SetEnableState(bool enable);
  void SetCompleteState(bool complete) { goCompleteCheck->SetActive(complete); }
  void SetConnectionState(bool connected) {
    if (goImageConnectionNextMission) goImageConnectionNextMission->SetActive(connected);
  }
  bool TierAvaibleToPlay() const { return tierAvaibleToPlay; }
  void GetAllImages();

 private:
  void OnCreate() override {
    if (!imagesFound) GetAllImages();
  }

  Ref<UiText> textTierName;
  std::vector<Ref<UiImage>> arrayImagesToEnableState;
  /// What a locked tier's images are tinted with.
  UiColor materialEnableState;
  Ref<SceneObject> goCompleteCheck;
  Ref<SceneObject> goImageConnectionNextMission;  ///< optional
  bool tierAvaibleToPlay = true;

  std::vector<UiColor> normalColors;
  bool imagesFound = false;

  AUTHORED(ContainerMissionTierSelection, Component,
           (tierName, textTierName, materialEnableState, goCompleteCheck, goImageConnectionNextMission))
};

}  // namespace varnokast
