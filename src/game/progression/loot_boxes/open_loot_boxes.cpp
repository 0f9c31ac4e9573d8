#include "game/progression/loot_boxes/open_loot_boxes.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/account/records/cloud_replies.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/progression/currencies/currency_animation_add.h"
#include "game/progression/currencies/economy_manager.h"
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
  if (self) self->onOpened.Raise(opened);
}

void PlayAnimationLootBox::Play() {
  goParticlesWhenLootBoxIsOpen->SetActive(false);
  playing.Stop();
  playing = StartSequence(CouPlay());
}

Sequence PlayAnimationLootBox::CouPlay() {
  constexpr float kShake = 10;
  constexpr int kVibrato = 18;
  if (animatorLootBox) ShakePosition(*animatorLootBox, delayToPlayOpenChestAnimation, kShake, kVibrato);
  co_await Seconds(delayToPlayOpenChestAnimation);
  if (animatorLootBox) {
    animatorLootBox->SetLocalScale(Vec3(1));
    PunchScale(*animatorLootBox, 0.35f, 0.4f, 4);
  }
  goParticlesWhenLootBoxIsOpen->SetActive(true);
  co_await Seconds(animationLenght);
  goParticlesWhenLootBoxIsOpen->SetActive(false);
}

void SetParticlesPositionToThisChest::OnStart() {
  const Vec2 here = GetComponent<UiRect>()->ScreenPosition();
  for (const Ref<UiRect>& particle : arrayParticlesToSetPosition) {
    positionOffsetByEachParticle.push_back(particle->ScreenPosition() - here);
  }
}

void SetParticlesPositionToThisChest::OnLateUpdate() {
  const Vec2 here = GetComponent<UiRect>()->ScreenPosition();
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
  size_t objects = 0;
  for (const WrapperItemsGetFromLootBox& won : refOpenLootBoxes->Result()) {
    coins += won.bonusRewardSoftCurrency;
    gems += won.bonusRewardHardCurrency;
    objects += won.listWrapperItemsWon.size();
  }
  std::string told = localizedStringWonCurrency.Format(coins, gems);
  if (objects > 0) told += "\n" + localizedStringWonObjects.Format(objects);
  textWon->SetText(told);
  GiveCurrencyAnimationLobby* coinsFlight = GiveCurrencyAnimationLobby::Instance.Get();
  if (!coinsFlight) return;
  SceneObject& chest = *refPlayAnimationLootBox->animatorLootBox;
  const Vec2 from = chest.GetComponent<UiRect>()->ScreenPosition();
  if (coins > 0) coinsFlight->CreateSoftCurrency(coins, from, chest, kExplosionDistance, 0.1f);
  if (gems > 0) coinsFlight->CreateHardCurrency(gems, from, chest, kExplosionDistance, 0.1f);
}

}  // namespace varnokast
