#pragma once

#include "game/campaign/quests/so_quest.h"
#include "platform/net/network_behaviour.h"
#include "platform/scene/layer.h"

namespace varnokast {

/// The remote configuration's "ObjectSpecialEvent": which special event a ranked battle creates, and how much of it.
struct WrapperObjectSpecialEvent {
  uint8_t index = 0;  ///< in `CreateObjectsSpecialEvent.arrayPrefabsObjectsSpecialEvent`
  uint16_t quantity = 0;
  RECORD(WrapperObjectSpecialEvent, (index, quantity))
};

/// Something that the operators switch on in ranked battles without a new release.
class ObjectSpecialEventInBattle : public NetworkBehaviour {
 public:
  /// On the server, before it is spawned.
  virtual void Setup(const WrapperObjectSpecialEvent& argWrapperObjectSpecialEvent) = 0;

  AUTHORED(ObjectSpecialEventInBattle, NetworkBehaviour, ())
};

/// Creates, on the server of a ranked battle, the special event that the remote configuration names.
class CreateObjectsSpecialEvent : public NetworkBehaviour {
 private:
  void OnServerStart() override;
  Sequence CouCreate();

  std::vector<Ref<ObjectSpecialEventInBattle>> arrayPrefabsObjectsSpecialEvent;

  AUTHORED(CreateObjectsSpecialEvent, NetworkBehaviour, (arrayPrefabsObjectsSpecialEvent))
};

class ObjectCollectableInBattle;

/// Scatters collectables over the whole map, all at once.
class ObjectSpecialEventInBattleSpawnerCollectectable : public ObjectSpecialEventInBattle {
 public:
  void Setup(const WrapperObjectSpecialEvent& argWrapperObjectSpecialEvent) override;

 private:
  void OnServerStart() override;

  Ref<ObjectCollectableInBattle> prefabObjectCollectable;
  uint16_t quantityCollectableObjectsSpawned = 0;
  uint16_t quantityMaxCollectableObjectsToSpawn = 0;

  AUTHORED(ObjectSpecialEventInBattleSpawnerCollectectable, ObjectSpecialEventInBattle, (prefabObjectCollectable))
};

/// One collectable. The first unit of a player with a collectable quest that touches it picks it up for that quest, and
/// it goes for everyone.
class ObjectCollectableInBattle : public NetworkBehaviour {
 private:
  void OnServerStart() override;
  void OnClientStart() override;
  void OnUpdate() override;
  void CheckCollision();

  LayerMask layerMaskUnitCollision;
  Ref<SOCollectableType> soCollectableType;
  /// Only for the eye, so gone from a dedicated server.
  std::vector<Ref<Component>> arrayClientOnly;
  std::vector<Ref<SceneObject>> arrayGameObjectClientOnly;
  float timeToCheckCollision = 1;  ///< seconds

  AUTHORED(ObjectCollectableInBattle, NetworkBehaviour,
           (layerMaskUnitCollision, soCollectableType, arrayClientOnly, arrayGameObjectClientOnly,
            timeToCheckCollision))
};

}  // namespace varnokast
