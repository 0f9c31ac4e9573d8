/*
 * Applies a server's messages to this peer's copies of the networked objects. Spawn messages fill
 * in objects and queue them, and a later Start message turns on their client side and runs their
 * hooks; changes, calls and batches are ignored for an object whose client side is off. On a host
 * the objects are the server's own, so this code updates their client side without creating them,
 * and the messages come from the host inbox. Reliable messages and unreliable batches can arrive
 * out of step, and stamps settle which value is newer.
 */
#include "platform/net/replication/replica.h"

#include "platform/content/content.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/net/network_server.h"
#include "platform/net/replication/call.h"
#include "platform/net/replication/object_table.h"
#include "platform/net/replication/synced_state.h"
#include "platform/net/replication/value_batch.h"

namespace varnokast::net {

void Replica::Receive(MessageKind kind, WireReader& reader) {
  switch (kind) {
    case MessageKind::Admitted:
      admitted = true;
      return;
    case MessageKind::LoadScenes:
      return ReceiveScenes(reader);
    case MessageKind::Spawn:
      return ReceiveSpawn(reader);
    case MessageKind::Start:
      return StartSpawned();
    case MessageKind::RemoveSceneObject:
      if (const Ref<NetworkObject> object = reader.Read<SceneKey>().Find()) Destroy(object->GetObject());
      return;
    case MessageKind::Despawn:
    case MessageKind::Owner:
    case MessageKind::Change:
    case MessageKind::Call:
      // This peer may have destroyed its copy.
      if (NetworkObject* object = network.objects.Find(reader.ReadUInt32())) ReceiveAbout(*object, kind, reader);
      return;
    default:
      throw WireError("a message is of an unknown kind");
  }
}

void Replica::ReceiveBatch(ByteView packet) {
  // A batch names hundreds of objects spread over the heap. Asking for those a few entries ahead, their anchors first
  // and then what those point at, keeps the loop from waiting on memory at each entry.
  constexpr size_t kAnchorsAhead = 8;
  constexpr size_t kObjectsAhead = 4;
  const ValueBatch batch = ValueBatch::Unpack(packet);
  const std::vector<BatchEntry>& entries = batch.entries;
  for (size_t index = 0; index < entries.size(); ++index) {
    if (index + kAnchorsAhead < entries.size()) network.objects.Prefetch(entries[index + kAnchorsAhead].object);
    if (index + kObjectsAhead < entries.size()) {
      if (const NetworkObject* ahead = network.objects.Find(entries[index + kObjectsAhead].object)) {
        __builtin_prefetch(&ahead->states);
        __builtin_prefetch(&ahead->onClient);
      }
    }
    const BatchEntry& entry = entries[index];
    // A batch can overtake a spawn and trail a despawn.
    NetworkObject* object = network.objects.Find(entry.object);
    // An object that is spawned but not yet started is skipped as well.
    if (!object || !object->onClient) continue;
    if (entry.slot >= object->states.size()) throw WireError("a batch names an unknown value");
    WireReader reader(entry.value);
    // The state reads as null once its behaviour is gone. Each entry has its own reader, so
    // leaving a value unread does not disturb the next one.
    if (SyncedState* state = object->states[entry.slot].Get()) ReadChanges(*state, reader, batch.stamp);
  }
}

void Replica::Stop() {
  hostInbox.clear();
  spawned.clear();
  admitted = false;
  // Without a server here the objects belong to this client and are torn down. On a host the
  // server still uses them, so they lose only their client side.
  if (!IsHost()) return network.objects.TearDown();
  for (const Ref<NetworkObject>& object : network.objects.NewestFirst()) {
    if (!object) continue;
    // The hooks run before the side is cleared, so they still see the object as being on the
    // client.
    object->RunStopHooks(Side::Client);
    object->SetSides(object->onServer, false);
  }
}

void Replica::DeliverHostInbox() {
  // The welcome comes by the transport, and so can be a frame behind.
  if (!network.client.IsStarted()) return;
  // What these messages cause waits for the next frame.
  for (size_t left = hostInbox.size(); left > 0 && !hostInbox.empty(); --left) {
    const Message message = std::move(hostInbox.front());
    hostInbox.pop_front();
    Deliver(message);
  }
}

// Hands over what still waits for an object while it exists. The messages leave the inbox before
// any is delivered, so handlers may queue others without upsetting the search. The side is checked
// before each one, since a handler may have stopped the object.
void Replica::DeliverBeforeDespawn(const NetworkObject& object) {
  std::vector<Message> taken;
  std::erase_if(hostInbox, [&](const Message& message) {
    if (message.object == object.id) taken.push_back(message);
    return message.object == object.id;
  });
  for (const Message& message : taken) {
    if (object.onClient) Deliver(message);
  }
}

bool Replica::IsHost() const { return network.server.IsStarted(); }

void Replica::Deliver(const Message& message) {
  WireReader reader(message.body->View());
  Receive(reader.Read<MessageKind>(), reader);
}

void Replica::ReceiveScenes(WireReader& reader) {
  const auto names = reader.Read<std::vector<std::string>>();
  const std::string active = reader.ReadString();
  try {
    Network::LoadScenes(names, active);
  } catch (const DataError& error) {
    throw WireError(error.what());
  }
}

void Replica::ReceiveSpawn(WireReader& reader) {
  const ObjectId id = reader.ReadUInt32();
  const auto owner = reader.Read<Connection>();
  // The origin is a block of its own, so a host can pass over it unread and still find the states
  // behind it.
  WireReader origin(reader.ReadBlock());
  NetworkObject* object = network.objects.Find(id);
  if (IsHost()) {
    // The server side may have despawned the object while this message waited in the inbox.
    if (!object) return;
  } else {
    if (object || id == kNoObject) throw WireError("an object id is not free");
    object = &FindOrCreate(origin);
    object->Enter(id, owner);
  }
  ReadStates(*object, reader);
  // An object whose client side already runs gets no further start, so its handlers catch up now.
  // Others wait for the Start message.
  if (object->onClient) {
    object->CatchUpHandlers(false);
  } else {
    spawned.push_back(object);
  }
}

NetworkObject& Replica::FindOrCreate(WireReader& reader) {
  if (const bool isSceneObject = reader.ReadBool(); isSceneObject) {
    const Ref<NetworkObject> object = reader.Read<SceneKey>().Find();
    // A scene object can be spawned only once at a time, so a second spawn for the same key is
    // refused.
    if (!object || object->IsSpawned()) throw WireError("a scene object is missing");
    object->GetObject().SetActive(true);
    return *object;
  }
  const Ref<SceneObject> source = Content::Current().FindTemplate(reader.ReadString());
  if (!source || !source->GetComponent<NetworkObject>()) throw WireError("a template is unknown or not networked");
  const auto position = reader.Read<Vec3>();
  const auto rotation = reader.Read<Quat>();
  const auto scale = reader.Read<Vec3>();
  SceneObject& copy = Instantiate(source, {.position = position, .rotation = rotation, .active = true});
  copy.SetLocalScale(scale);
  return *copy.GetComponent<NetworkObject>();
}

void Replica::StartSpawned() {
  // The queue is emptied before any hook runs, so a spawn that a hook sets off goes into the next
  // group.
  const std::vector<Ref<NetworkObject>> starting = std::exchange(spawned, {});
  const auto forEachRunning = [&](auto step) {
    for (const Ref<NetworkObject>& object : starting) {
      if (object && object->IsRunning()) step(*object);
    }
  };
  // Each step finishes for the whole group before the next begins, so a start hook finds the
  // client side of the others already on. A hook may destroy objects of the group, which is why
  // every pass checks them again.
  forEachRunning([](NetworkObject& object) { object.SetSides(object.onServer, true); });
  forEachRunning([](NetworkObject& object) { object.RunStartHooks(Side::Network); });
  forEachRunning([](NetworkObject& object) { object.RunStartHooks(Side::Client); });
  forEachRunning([](NetworkObject& object) { object.CatchUpHandlers(false); });
}

void Replica::ReceiveAbout(NetworkObject& object, MessageKind kind, WireReader& reader) {
  if (!object.onClient) return;
  if (kind == MessageKind::Despawn) {
    object.Leave();
    Destroy(object.GetObject());
  } else if (kind == MessageKind::Owner) {
    ReceiveOwner(object, reader);
  } else if (kind == MessageKind::Change) {
    SyncedState* state = object.states[reader.ReadIndex(object.states.size())].Get();
    // Only an unreliable state has a stamp in front of its changes. Reading one for a reliable
    // state would consume the first bytes of the changes.
    if (state) ReadChanges(*state, reader, state->rules.channel == Channel::Unreliable ? reader.ReadUInt32() : 0);
  } else if (const Call* call = object.calls[reader.ReadIndex(object.calls.size())].Get()) {
    if (call->rules.toServer) throw WireError("a call is not one to a client");
    call->Receive(reader, {});
  }
}

void Replica::ReceiveOwner(NetworkObject& object, WireReader& reader) {
  const auto owner = reader.Read<Connection>();
  // A host shares the object with its server, which sets the owner itself; a queued message could
  // put back an older one.
  if (!IsHost()) object.owner = owner;
  // States follow only when this client is the new owner. It could not read the owner's states
  // before, so just those catch up below.
  if (reader.AtEnd()) return;
  ReadStates(object, reader);
  for (SyncedState* state : object.States()) {
    if (state->rules.readers == Readers::Owner) state->CatchUp(false);
  }
}

void Replica::ReadStates(NetworkObject& object, WireReader& reader) {
  const uint32_t stamp = reader.ReadUInt32();
  while (!reader.AtEnd()) {
    SyncedState* state = object.states[reader.ReadIndex(object.states.size())].Get();
    // The block is taken before the stamp is checked, so a skipped state still leaves the reader
    // at the next slot.
    WireReader value(reader.ReadBlock());
    // An unreliable change may have overtaken this message.
    if (!state || stamp < state->progress.stamp) continue;
    state->progress.stamp = stamp;
    state->ReadAll(value);
  }
}

void Replica::ReadChanges(SyncedState& state, WireReader& reader, uint32_t stamp) {
  if (state.rules.channel == Channel::Unreliable) {
    // Changes must be strictly newer: if stamps 7, 9 and 8 arrive in that order, 8 is dropped, as
    // a repeated 9 would be. Reliable changes arrive in order and skip this test.
    if (stamp <= state.progress.stamp) return;
    state.progress.stamp = stamp;
  }
  state.ReadChanges(reader);
}

}  // namespace varnokast::net
