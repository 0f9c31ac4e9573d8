/*
 * Tells the observers what happens to the server's objects, and keeps in `memories` what a later
 * joiner needs, which AddObserver replays in order. Register queues spawn messages with empty
 * bodies, and Announce fills them once the start hooks have run, or sooner if a hook despawns the
 * object or changes its owner. Pending reliable changes without a rate limit are flushed before
 * such messages, so that observers see both in the server's order.
 */
#include "platform/net/replication/replicator.h"

#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/net/replication/call.h"
#include "platform/net/replication/object_table.h"
#include "platform/net/replication/synced_state.h"

namespace varnokast::net {

void Replicator::AddObserver(Connection connection, Audience::Observer observer) {
  // Steps that wait to be sent are already part of the state written below.
  values.SendUnlimited();
  audience.Add(connection, observer);

  for (size_t index = 0; index < memories.size(); ++index) {
    const Memory& memory = memories[index];
    if (memory.message) {
      if (memory.alsoForHost || !observer.IsHost()) observer.Send(*memory.message);
      continue;
    }
    // The memory holds just the id. The spawn is written from the object's present state, so past
    // value changes need no replay.
    if (const NetworkObject* object = network.objects.Find(memory.object)) {
      const Message spawn{memory.object};
      WriteSpawn(*spawn.body, *object, false);
      observer.Send(spawn);
    }
    // Start waits for the last remaining spawn of a group. If ids 8, 9 and 10 spawned together,
    // all carry spawnedWith 8: Start follows 10, or 9 if 10 has since been despawned.
    const bool lastOfGroup = index + 1 == memories.size() || memories[index + 1].spawnedWith != memory.spawnedWith;
    if (lastOfGroup) observer.Send(Message::Of(MessageKind::Start));
  }
  observer.Send(Message::Of(MessageKind::Admitted));
}

void Replicator::RemoveObserver(Connection connection) { audience.Remove(connection); }

void Replicator::AnnounceScenes(const std::vector<std::string>& names, const std::string& active) {
  values.SendUnlimited();
  const Message message = Message::Of(MessageKind::LoadScenes, names, active);
  audience.Send(message, false);
  memories.push_back({.message = message, .alsoForHost = false});
}

void Replicator::Spawn(std::span<const Ref<NetworkObject>> objects, Connection owner) {
  const auto alive = shared_from_this();  // A hook may stop the server.
  values.SendUnlimited();
  const ObjectId group = lastId + 1;
  for (const Ref<NetworkObject>& object : objects) Register(*object, IfAdmitted(owner), group);
  audience.Send(Message::Of(MessageKind::Start));

  // Checked anew for each step, since a hook may have despawned one of the objects.
  const auto forEachRunning = [&](auto step) {
    for (const Ref<NetworkObject>& object : objects) {
      if (object && object->IsRunning()) step(*object);
    }
  };
  forEachRunning([](NetworkObject& object) { object.RunStartHooks(Side::Network); });
  forEachRunning([](NetworkObject& object) { object.RunStartHooks(Side::Server); });
  forEachRunning([](NetworkObject& object) { object.CatchUpHandlers(true); });
  forEachRunning([](NetworkObject& object) { object.RunStartHooks(Side::Client); });
  forEachRunning([&](NetworkObject& object) { Announce(object); });
}

void Replicator::Register(NetworkObject& object, Connection owner, ObjectId group) {
  const ObjectId id = ++lastId;
  object.Enter(id, owner);
  object.SetSides(true, network.replica.IsHostCaughtUp());
  memories.push_back({.object = id, .spawnedWith = group});

  // These go out while their bodies are still empty. Announce later writes into the shared body,
  // which fills the copies already queued.
  const Announcement& announcement = announcements[id] = {{id}, {id}};
  for (const auto& [connection, observer] : audience) {
    observer.Send(connection == owner ? announcement.toOwner : announcement.toOthers);
  }
}

// Extracting the entry makes this work once per spawn: if a hook led here early, the call at the
// end of Spawn finds nothing. From here on the states send their own changes, as the spawn holds
// all earlier ones.
void Replicator::Announce(NetworkObject& object) {
  const auto waiting = announcements.extract(object.id);
  if (!waiting) return;
  WriteSpawn(*waiting.mapped().toOthers.body, object, false);
  if (object.owner) WriteSpawn(*waiting.mapped().toOwner.body, object, true);
  for (SyncedState* state : object.States()) {
    state->progress.announced = true;
    state->progress.object = object.id;
  }
}

void Replicator::WriteSpawn(WireWriter& writer, const NetworkObject& object, bool forOwner) {
  WireWriter origin;
  origin.Write(object.IsSceneObject());
  if (object.IsSceneObject()) {
    origin.Write(SceneKey::Of(object.GetObject()));
  } else {
    const SceneObject& placed = object.GetObject();
    origin.Write(placed.TemplateId(), placed.Position(), placed.Rotation(), placed.LocalScale());
  }
  writer.Write(MessageKind::Spawn, object.id, object.owner);
  writer.WriteBlock(origin.View());
  values.WriteStates(writer, object, {.shared = true, .ownerOnly = forOwner});
}

void Replicator::Despawn(NetworkObject& object) {
  const ObjectId id = object.id;
  object.stopping = true;
  // A start hook may despawn the object, and the spawn already queued still needs its contents.
  Announce(object);
  values.SendEverythingOf(object);
  for (SyncedState* state : object.States()) state->progress.announced = false;
  audience.Send(Message::About(id, MessageKind::Despawn), false);

  std::erase_if(memories, [&](const Memory& memory) { return memory.object == id; });
  // A late joiner loads the scene with this object in it, so its removal has to be remembered.
  if (object.IsSceneObject()) {
    const Message removal = Message::Of(MessageKind::RemoveSceneObject, SceneKey::Of(object.GetObject()));
    memories.push_back({.message = removal, .alsoForHost = false});
  }
  network.replica.DeliverBeforeDespawn(object);
  object.Leave();
}

void Replicator::SetOwner(NetworkObject& object, Connection owner) {
  if (IfAdmitted(owner) == object.owner) return;
  // This and the flush must run under the old owner: the queued spawn copies were divided by that
  // owner, and pending owner-only changes go to it.
  Announce(object);
  values.SendReliableOf(object);
  object.owner = IfAdmitted(owner);
  for (const auto& [connection, observer] : audience) {
    const Message message = Message::About(object.id, MessageKind::Owner, object.owner);
    // Only the new owner's copy carries the owner-only states, so each observer gets a message of
    // its own.
    if (connection == object.owner) values.WriteStates(*message.body, object, {.ownerOnly = true});
    observer.Send(message);
  }
}

void Replicator::SendToObservers(const Call& call, const WireWriter& payload) {
  values.SendReliableOf(call.behaviour.GetNetworkObject());
  const Message message = call.ToMessage(payload);
  const bool alsoForHost = !call.rules.runLocally;
  audience.Send(message, alsoForHost);
  if (!call.rules.kept) return;
  // One kept call survives for each Call and object, and it moves to the end: three sends leave
  // one memory, the third.
  std::erase_if(memories, [&](const Memory& old) { return old.keptCall == &call && old.object == message.object; });
  memories.push_back({.object = message.object, .message = message, .keptCall = &call, .alsoForHost = alsoForHost});
}

void Replicator::SendToClient(const Call& call, Connection target, const WireWriter& payload) {
  values.SendReliableOf(call.behaviour.GetNetworkObject());
  if (const Audience::Observer* observer = audience.Find(target)) observer->Send(call.ToMessage(payload));
}

void Replicator::ReceiveCall(WireReader& reader, Connection caller) {
  const ObjectId id = reader.ReadUInt32();
  if (id == kNoObject || id > lastId) throw WireError("a call names an object that never was");
  const NetworkObject* object = network.objects.Find(id);
  // Ids only count up, so a missing id that is not above lastId was once given out, and is no
  // error.
  if (!object) return;  // The call and the despawn crossed.

  const Call* call = object->calls[reader.ReadIndex(object->calls.size())].Get();
  if (!call) return;
  if (!call->rules.toServer) throw WireError("a call is not one to the server");
  // Dropped without an error, because SetOwner may have run while the call was on its way.
  if (!call->rules.ownerOnly || caller == object->owner) call->Receive(reader, caller);
}

Connection Replicator::IfAdmitted(Connection connection) const {
  return audience.Find(connection) ? connection : Connection();
}

}  // namespace varnokast::net
