#pragma once

#include "game/core/singleton.h"
#include "platform/scene/asset.h"
#include "platform/scene/component.h"

namespace varnokast {

class UnitGiveControl;

/// The key that ties the lines of conversations to an anchor of the stage; only its identity counts.
class SOLinkConversationPosition : public Asset {
  AUTHORED(SOLinkConversationPosition, Asset, ())
};

/// Where a speaker stands. It follows the unit that its marker creates, and stays where that unit was last once the
/// unit is gone, so a line can still point there.
class LinkConversationPosition : public Component {
 public:
  float positionOffsetY = 3;  ///< metres above it, where the line to the popup starts
  Ref<UnitGiveControl> refUnitGiveControl;
  Ref<SceneObject> refTransformObjetiveFollow;
  Ref<SOLinkConversationPosition> refSoLinkConversationPosition;

  float PositionOffsetY() const { return positionOffsetY; }
  /// Takes the marker on its own object.
  void GetOwnTransform();
  void OnUnitBattleIdCreated(uint16_t unitBattleId);

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  AUTHORED(LinkConversationPosition, Component,
           (positionOffsetY, refUnitGiveControl, refTransformObjetiveFollow, refSoLinkConversationPosition,
            GetOwnTransform, OnUnitBattleIdCreated))
};

/// The stage's anchors by key.
class DictionarySOLinkConversationPosition : public Component {
 public:
  static inline Published<DictionarySOLinkConversationPosition> Instance;

  void AddToDictionary(const SOLinkConversationPosition& key, LinkConversationPosition& anchor);
  /// Empty for a key that no anchor has.
  Ref<LinkConversationPosition> operator[](const SOLinkConversationPosition& key) const;

 private:
  void OnCreate() override { Instance = this; }

  /// Keys are assets, which outlive the stage.
  OrderedMap<const SOLinkConversationPosition*, Ref<LinkConversationPosition>>
      dictionarySOLinkPositionMessage_Transform;

  AUTHORED(DictionarySOLinkConversationPosition, Component, ())
};

}  // namespace varnokast
