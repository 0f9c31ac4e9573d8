/*
 * Brings a special event with objects to collect into ranked battles. The server waits for the
 * remote configuration, picks the event's prefab by the record's index and spawns it; the spawner
 * then scatters its collectables over the map. Each collectable looks for units that touch it,
 * credits the owner's quest counter and despawns. Choosing, spawning and checking are done by the
 * server, while clients switch on the parts meant for them.
 */
#include "game/battle_setup/special_events/special_events.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/special_events/load_remote_configuration_server_side.h"
#include "game/campaign/quests/in_battle/player_quest_manager_in_battle.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/registry/units_utilities.h"
#include "platform/online/client/remote_configuration.h"

namespace varnokast {
namespace {

constexpr float kMapSize = 160;  ///< metres, along X and along Z
constexpr float kTouchRadius = 1.25f;  ///< metres

/// Filled and read within one check, so all collectables share it.
PerRuntime<UnitsUtilities::Ids> hashSetUnitBattleIdCollision;

}  // namespace

void CreateObjectsSpecialEvent::OnServerStart() {
  if (BattlePlayModeConfiguration::Instance->BattleModeIsPvpRanked()) StartSequence(CouCreate());
}

Sequence CreateObjectsSpecialEvent::CouCreate() {
  // The instance is tested first because it may not be published yet. If the fetch gives up, the
  // configuration never becomes ready and the battle goes on without an event.
  co_await Until([] {
    return LoadRemoteConfigurationServerSide::Instance &&
           LoadRemoteConfigurationServerSide::Instance->RemoteConfigurationReady();
  });
  const std::string json = RemoteConfiguration::Current().Get<std::string>("ObjectSpecialEvent", "{}");
  Log("tmpJsonObjectSpecialEvent : {}", json);
  // A record that the operators got wrong leaves the battle without its event, and the battle goes on.
  const std::optional<WrapperObjectSpecialEvent> record = FromJson<WrapperObjectSpecialEvent>(json);
  if (!record) {
    LogError("The remote configuration's ObjectSpecialEvent is no special event: {}", json);
    co_return;
  }
  // The bound is tested before the slot is read: with 3 prefabs, index 3 is refused without
  // touching the array. An empty slot is refused too.
  if (record->index >= arrayPrefabsObjectsSpecialEvent.size() || !arrayPrefabsObjectsSpecialEvent[record->index]) {
    LogError("The remote configuration's ObjectSpecialEvent names event {}, of {} that there are", record->index,
             arrayPrefabsObjectsSpecialEvent.size());
    co_return;
  }
  ObjectSpecialEventInBattle& event = Instantiate(arrayPrefabsObjectsSpecialEvent[record->index]);
  // Has to come before Spawn, since the spawner's OnServerStart reads the quantity that Setup
  // stores.
  event.Setup(*record);
  event.Spawn();
}

void ObjectSpecialEventInBattleSpawnerCollectectable::Setup(
    const WrapperObjectSpecialEvent& argWrapperObjectSpecialEvent) {
  quantityMaxCollectableObjectsToSpawn = argWrapperObjectSpecialEvent.quantity;
}

void ObjectSpecialEventInBattleSpawnerCollectectable::OnServerStart() {
  // A quantity of 3 spawns three objects and 0 spawns none. The count is kept in a member, so
  // running this again would not spawn the same number once more.
  while (quantityCollectableObjectsSpawned < quantityMaxCollectableObjectsToSpawn) {
    ++quantityCollectableObjectsSpawned;
    // Any point of the map's square at height 0, drawn without regard to what stands there.
    const Vec3 place(Rng().Range(0.0f, kMapSize), 0, Rng().Range(0.0f, kMapSize));
    Instantiate(prefabObjectCollectable, {.position = place}).Spawn();
  }
}

void ObjectCollectableInBattle::OnServerStart() {
  // Offline the client-only parts are kept, for OnClientStart to enable. An online server has no
  // use for them.
  if (!GameIsOnline::Instance->isOnline) return;
  for (const Ref<Component>& component : arrayClientOnly) {
    if (component) Destroy(component);
  }
  for (const Ref<SceneObject>& object : arrayGameObjectClientOnly) {
    if (object) Destroy(object);
  }
}

void ObjectCollectableInBattle::OnClientStart() {
  for (const Ref<Component>& component : arrayClientOnly) {
    if (component) component->SetEnabled(true);
  }
}

void ObjectCollectableInBattle::OnUpdate() {
  if (!IsServer()) return;
  timeToCheckCollision -= Time::Delta();
  if (timeToCheckCollision > 0) return;
  // Looks for units only every 0.25 to 0.75 seconds instead of in each frame. Drawing the interval
  // anew each time keeps the collectables from all checking in the same frame.
  timeToCheckCollision = Rng().Range(0.25f, 0.75f);
  CheckCollision();
}

void ObjectCollectableInBattle::CheckCollision() {
  UnitsUtilities::Ids& found = *hashSetUnitBattleIdCollision;
  // The set still holds what the last check found, perhaps that of another collectable, and those
  // units would otherwise count as touching this one.
  found.clear();
  UnitsUtilities::GetListUnitBattleIdCollisionWithSphere(found, GetObject().Position(), kTouchRadius,
                                                         layerMaskUnitCollision);
  for (const uint16_t id : found) {
    const Ref<Unit> unit = (*DictionaryUnitsNetworkSyncronized::Instance)[id];
    // An id without a unit, or a unit whose owner has no quest manager, is passed over, and the
    // next unit found may still pick the object up.
    if (!unit) continue;
    const PlayerObjects* owner = (*DictionaryConnectionPlayers::Instance)[unit->PlayerIdLogin()];
    if (!owner || !owner->RefPlayerQuestManagerInBattle) continue;
    for (const Ref<QuestCountValuesInBattle>& counter :
         owner->RefPlayerQuestManagerInBattle->ListQuestCountValuesInBattle()) {
      auto* collecting = dynamic_cast<QuestCountCollectable*>(counter.Get());
      // A player without a counter for collectables leaves the object lying, even if his unit
      // touches it.
      if (!collecting) continue;
      // Only the first that touches it picks it up, however many touch it at once.
      collecting->AddCollectable(soCollectableType.Get());
      // Returning at once ends both loops, so that one object is credited once and nothing more is
      // done with it after it despawns.
      Despawn();
      return;
    }
  }
}

}  // namespace varnokast
