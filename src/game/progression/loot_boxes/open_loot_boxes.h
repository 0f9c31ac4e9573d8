#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/progression/loot_boxes/loot_box_records.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class Animator;
class DictionaryLootBoxes;
class UiText;

/// Opens gray chests through the cloud module and keeps what the last opening gave.
class OpenLootBoxes : public Component {
 public:
  static constexpr int kNumberOfKeys = 10;  ///< one chest's

  const std::vector<WrapperItemsGetFromLootBox>& Result() const { return listWrapperItemsGetFromLootBox; }
  /// Raised once an opening has been answered, or refused.
  Event<bool> onOpened;

  Task<> OpenLootBoxGray();

 private:
  std::vector<WrapperItemsGetFromLootBox> listWrapperItemsGetFromLootBox;

  AUTHORED(OpenLootBoxes, Component, (onOpened))
};

/// The chest's opening: its animator rattles it and throws its lid open, and sparks show around it for a while.
class PlayAnimationLootBox : public Component {
 public:
  /// The trigger of the chest's graph that opens it.
  static constexpr char OpenLootBox[] = "OpenLootBox";

  Ref<Animator> animatorLootBox;
  float delayToPlayOpenChestAnimation = 0.45f;  ///< seconds
  float animationLenght = 1.2f;  ///< seconds
  Ref<SceneObject> goParticlesWhenLootBoxIsOpen;

  /// Starts over, from a closed chest, when called again.
  void Play();

 private:
  Sequence CouPlay();

  SequenceHandle playing;

  AUTHORED(PlayAnimationLootBox, Component,
           (animatorLootBox, delayToPlayOpenChestAnimation, animationLenght, goParticlesWhenLootBoxIsOpen, Play))
};

/// Keeps sparks where they were around the chest while it moves.
class SetParticlesPositionToThisChest : public Component {
 public:
  std::vector<Ref<UiRect>> arrayParticlesToSetPosition;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  std::vector<Vec2> positionOffsetByEachParticle;

  AUTHORED(SetParticlesPositionToThisChest, Component, (arrayParticlesToSetPosition))
};

/// The gray chest's screen: its price in keys and coins, the opening, and what it gave.
class PanelLootBoxGray : public PanelUI<PanelLootBoxGray> {
 public:
  Ref<OpenLootBoxes> refOpenLootBoxes;
  Ref<PlayAnimationLootBox> refPlayAnimationLootBox;
  Ref<UiRect> transformChest;  ///< the chest's picture, where won coins start
  Ref<DictionaryLootBoxes> refDictionaryLootBoxes;  ///< names what was won
  Ref<UiText> textPrice;
  Ref<UiText> textWon;
  Ref<SceneObject> buttonOpen;
  LocalizedText localizedStringWonCurrency;  ///< {0}: coins, {1}: gems
  LocalizedText localizedStringWonObjects;  ///< {0}: their names
  LocalizedText localizedStringNotEnough;
  int priceSoftCurrency = 100;  ///< of one chest's keys, as the services charge it

  void ButtonOpenLootBox();

 private:
  void OnEnable() override;
  void OnOpened(bool opened);

  AUTHORED(PanelLootBoxGray, PanelUI,
           (refOpenLootBoxes, refPlayAnimationLootBox, transformChest, refDictionaryLootBoxes, textPrice, textWon,
            buttonOpen, localizedStringWonCurrency, localizedStringWonObjects, localizedStringNotEnough,
            priceSoftCurrency, ButtonOpenLootBox))
};

}  // namespace varnokast
