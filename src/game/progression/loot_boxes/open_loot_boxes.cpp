/*
 * Runs the opening of a gray chest from the button press to the flying coins. PanelLootBoxGray
 * checks the coin balance, opens the loading panel and starts OpenLootBoxes, which awaits the
 * cloud module, stores the reply and raises onOpened. The panel's handler then charges the local
 * balance, plays the chest animation, writes what was won and launches the coins. The reply must
 * be stored before the event is raised, because the handler reads it back through Result().
 */
#include "game/progression/loot_boxes/open_loot_boxes.h"

#include <fmt/ranges.h>

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/account/records/cloud_replies.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/progression/currencies/currency_animation_add.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/inventory/so_object.h"
#include "game/progression/loot_boxes/so_object_loot_box_chest.h"
#include "platform/animation/animator.h"
#include "platform/base/codec.h"
#include "platform/online/client/cloud.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

Task<> OpenLootBoxes::OpenLootBoxGray() {
  const Ref<OpenLootBoxes> self = this;
  bool opened = false;
  try {
    auto result = co_await CallCloudModule<std::vector<WrapperItemsGetFromLootBox>>(
        kVarnokastBackend, "OpenLootBoxChestGray", CallArguments({Named("argNumberOfKeys", kNumberOfKeys)}));
    // The component may be gone by the time the reply comes, so the Ref is tested before a member
    // is touched.
    if (!self) co_return;
    self->listWrapperItemsGetFromLootBox = std::move(result);
    Log("OpenLootBoxGray from CloudCode");
    for (const WrapperItemsGetFromLootBox& won : self->listWrapperItemsGetFromLootBox) {
      Log("tmpWrapperWonLootBoxItem = {}", ToJson(won));
    }
    opened = true;
  } catch (const ServiceError& error) {
    LogWarning("OpenLootBoxGray {} {}", error.reason, error.what());
  }
  // A ServiceError raises the event too, with false, because the panel closes its loading cover
  // and shows its button again only in the handler.
  if (self) self->onOpened.Raise(opened);
}

void PlayAnimationLootBox::Play() {
  goParticlesWhenLootBoxIsOpen->SetActive(false);
  // An earlier run must end here, or its last step would hide the sparks in the middle of the new
  // opening.
  playing.Stop();
  if (animatorLootBox) {
    animatorLootBox->JumpTo("Closed");
    animatorLootBox->SetTrigger(OpenLootBox);
  }
  playing = StartSequence(CouPlay());
}

// With the default times the sparks show from 0.45 to 1.65 seconds after Play.
Sequence PlayAnimationLootBox::CouPlay() {
  co_await Seconds(delayToPlayOpenChestAnimation);
  goParticlesWhenLootBoxIsOpen->SetActive(true);
  co_await Seconds(animationLenght);
  goParticlesWhenLootBoxIsOpen->SetActive(false);
}

void SetParticlesPositionToThisChest::OnStart() {
  const Vec2 here = GetComponent<UiRect>()->ScreenPosition();
  for (const Ref<UiRect>& particle : arrayParticlesToSetPosition) {
    // The offset is taken once, from the starting layout: a spark at (130, 80) by a chest at (100,
    // 100) keeps (30, -20), and when the chest is at (200, 100) it is put at (230, 80).
    positionOffsetByEachParticle.push_back(particle->ScreenPosition() - here);
  }
}

void SetParticlesPositionToThisChest::OnLateUpdate() {
  const Vec2 here = GetComponent<UiRect>()->ScreenPosition();
  // The particle list is public and can grow after OnStart; the second bound leaves alone the
  // sparks that have no recorded offset.
  for (size_t index = 0; index < arrayParticlesToSetPosition.size() && index < positionOffsetByEachParticle.size();
       ++index) {
    if (arrayParticlesToSetPosition[index]->GetObject().IsActive()) {
      arrayParticlesToSetPosition[index]->SetScreenPosition(here + positionOffsetByEachParticle[index]);
    }
  }
}

void PanelLootBoxGray::OnEnable() {
  textPrice->SetNumber(priceSoftCurrency);
  textWon->SetText("");
  buttonOpen->SetActive(true);
  // Removing before adding keeps a single subscription however often the panel is enabled; two
  // would charge the price twice for one chest.
  refOpenLootBoxes->onOpened.Remove({this, &PanelLootBoxGray::OnOpened});
  refOpenLootBoxes->onOpened.Add({this, &PanelLootBoxGray::OnOpened});
}

void PanelLootBoxGray::ButtonOpenLootBox() {
  if (!EconomyManager::Instance->HaveThisQuantitySoftCoin(priceSoftCurrency)) {
    CanvasSoundManager::Instance->PlaySoundWrong();
    textWon->SetText(localizedStringNotEnough);
    return;
  }
  CanvasSoundManager::Instance->PlaySoundClick();
  // The button stays hidden until OnOpened, so a second press cannot start another opening while
  // this one is awaited.
  buttonOpen->SetActive(false);
  textWon->SetText("");
  PanelLoadDataFromServer::Open();
  refOpenLootBoxes->OpenLootBoxGray();
}

void PanelLootBoxGray::OnOpened(bool opened) {
  constexpr float kExplosionDistance = 200;
  PanelLoadDataFromServer::Close();
  buttonOpen->SetActive(true);
  if (!opened) {
    CanvasSoundManager::Instance->PlaySoundWrong();
    return;
  }
  // The services took the keys' price and credited what the chest gave; the copy follows as the coins arrive.
  EconomyManager::Instance->ConsumeThisQuantitySoftCoin(priceSoftCurrency);
  refPlayAnimationLootBox->Play();
  int coins = 0;
  int gems = 0;
  std::vector<std::string> objects;
  for (const WrapperItemsGetFromLootBox& won : refOpenLootBoxes->Result()) {
    coins += won.bonusRewardSoftCurrency;
    gems += won.bonusRewardHardCurrency;
    for (const WrapperItemWon& item : won.listWrapperItemsWon) {
      const Ref<SOObject> object =
          refDictionaryLootBoxes ? refDictionaryLootBoxes->ObjectOf(item.objectCloudInventoryId) : nullptr;
      // An id that the chest tables cannot name is shown as it is, so the player still sees that
      // something was won.
      objects.push_back(object ? object->ObjectName() : item.objectCloudInventoryId);
    }
  }
  std::string told = localizedStringWonCurrency.Format(coins, gems);
  if (!objects.empty()) told += "\n" + localizedStringWonObjects.Format(fmt::format("{}", fmt::join(objects, ", ")));
  textWon->SetText(told);
  GiveCurrencyAnimationLobby* coinsFlight = GiveCurrencyAnimationLobby::Instance.Get();
  if (!coinsFlight) return;
  SceneObject& chest = transformChest->GetObject();
  const Vec2 from = transformChest->ScreenPosition();
  if (coins > 0) coinsFlight->CreateSoftCurrency(coins, from, chest, kExplosionDistance, 0.1f);
  if (gems > 0) coinsFlight->CreateHardCurrency(gems, from, chest, kExplosionDistance, 0.1f);
}

}  // namespace varnokast
