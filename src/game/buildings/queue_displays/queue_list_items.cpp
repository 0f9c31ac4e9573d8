/*
 * Draws the entries of the HUD's list. A unit entry runs a count-down of its own, restarted with
 * each new total, while a technology entry copies the fill of the image above the building on each
 * update.
 */
#include "game/buildings/queue_displays/queue_list_items.h"

#include "game/battle_ui/local_battle.h"
#include "game/buildings/queue_displays/queue_items_above.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void BuildingQueueUnit::SetIcon(const Sprite& icon) { ShowOwnPortrait(*imageIconUnitCreationCost, icon); }

void BuildingQueueUnit::SetQuantity(int quantity) {
  textQuantityUnitsInQueue->SetNumber(quantity);
  textQuantityUnitsInQueue->GetObject().Parent()->SetActive(quantity > 1);
  GetObject().SetActive(quantity > 0);
}

void BuildingQueueUnit::RestartCountdown(float seconds) {
  // Otherwise the earlier count-down would go on writing its own fill to the same image.
  StopAllSequences();
  StartSequence(CouCountDown(imageTimeQueue, seconds));
}

void BuildingQueueTechnology::Setup(const Sprite& icon, UiImage& ownersTime) {
  imageIconTechnology->sprite = icon;
  imageTimeQueueOwner = ownersTime;
}

void BuildingQueueTechnology::OnUpdate() {
  if (!imageTimeQueueOwner) return Destroy(GetObject());
  imageTimeQueue->fillAmount = imageTimeQueueOwner->fillAmount;
}

void ArrowUpAnimation::OnUpdate() {
  constexpr float kReach = 90;
  rectTransform->at.y += speedMovement * Time::Delta();
  // At 90 points a second, the way from -90 to 90 takes 2 seconds.
  if (rectTransform->at.y > kReach) rectTransform->at = {0, -kReach};
}

}  // namespace varnokast
