/*
 * Tints a tier button's images while it is locked and gives each its own colour back when it
 * opens.
 */
#include "game/campaign/map_screen/container_mission_tier_selection.h"

#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ContainerMissionTierSelection::GetAllImages() {
  imagesFound = true;
  arrayImagesToEnableState = GetObject().GetComponentsInChildren<UiImage>(Search::WithInactive);
  normalColors.clear();
  for (const Ref<UiImage>& image : arrayImagesToEnableState) normalColors.push_back(image->color);
  if (!tierName.IsEmpty()) textTierName->SetText(tierName);
}

void ContainerMissionTierSelection::SetEnableState(bool enable) {
  tierAvaibleToPlay = enable;
  // This can run before OnCreate. The colours must be recorded before the first tint, or the tint
  // would be kept as normal.
  if (!imagesFound) GetAllImages();
  for (size_t index = 0; index < arrayImagesToEnableState.size(); ++index) {
    arrayImagesToEnableState[index]->color = enable ? normalColors[index] : materialEnableState;
  }
}

}  // namespace varnokast
