/*
 * Ties a speaker's anchor to the unit made for it and lets the stage look anchors up by key. On
 * start an anchor registers itself under its key; while enabled it listens to its marker for the
 * id of a new unit. That id is turned once into an object to follow, and every update copies that
 * object's position.
 */
#include "game/campaign/conversations/link_conversation_position.h"

#include "game/campaign/actors/unit_give_control.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {

void LinkConversationPosition::GetOwnTransform() { refUnitGiveControl = GetComponent<UnitGiveControl>(); }

void LinkConversationPosition::OnStart() {
  // An anchor without a key, or one that starts before the dictionary exists, stays unregistered,
  // so a lookup cannot find it.
  if (refSoLinkConversationPosition && DictionarySOLinkConversationPosition::Instance) {
    DictionarySOLinkConversationPosition::Instance->AddToDictionary(*refSoLinkConversationPosition, *this);
  }
}

void LinkConversationPosition::OnEnable() {
  if (refUnitGiveControl) {
    refUnitGiveControl->OnUnitBattleIdCreated.Add({this, &LinkConversationPosition::OnUnitBattleIdCreated});
  }
}

void LinkConversationPosition::OnDisable() {
  if (refUnitGiveControl) {
    refUnitGiveControl->OnUnitBattleIdCreated.Remove({this, &LinkConversationPosition::OnUnitBattleIdCreated});
  }
}

void LinkConversationPosition::OnUnitBattleIdCreated(uint16_t unitBattleId) {
  // An id that finds no unit leaves the earlier target in place. A later unit replaces the target,
  // so the anchor follows the newest one.
  if (const Ref<Unit> unit = (*DictionaryUnitsNetworkSyncronized::Instance)[unitBattleId]) {
    refTransformObjetiveFollow = unit->GetObject();
  }
}

void LinkConversationPosition::OnUpdate() {
  // A unit that is gone reads as empty, and the anchor stays where it saw the unit last.
  if (refTransformObjetiveFollow) GetObject().SetPosition(refTransformObjetiveFollow->Position());
}

void DictionarySOLinkConversationPosition::AddToDictionary(const SOLinkConversationPosition& key,
                                                           LinkConversationPosition& anchor) {
  if (!dictionarySOLinkPositionMessage_Transform.insert(&key, anchor)) {
    LogError("Two anchors of the stage share the key {}", key.ContentId());
  }
}

Ref<LinkConversationPosition> DictionarySOLinkConversationPosition::operator[](
    const SOLinkConversationPosition& key) const {
  const Ref<LinkConversationPosition>* found = dictionarySOLinkPositionMessage_Transform.Find(&key);
  return found ? *found : Ref<LinkConversationPosition>();
}

}  // namespace varnokast
