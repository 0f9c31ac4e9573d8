#pragma once

// A reliable packet is a run of messages, each behind its length: a kind, then the fields listed below. An unreliable
// packet is a batch of values (see value_batch.h); an empty one only shows that its sender is alive.

#include <memory>

#include "platform/net/connection.h"
#include "platform/net/wire/wire_format.h"

namespace varnokast {

template <>
struct WireFormat<Connection> {
  static void Write(WireWriter& writer, Connection connection) { writer.Write(connection.clientId); }
  static Connection Read(WireReader& reader) { return {std::max(reader.ReadInt32(), -1)}; }
};

template <>
struct WireFormat<Quat> {
  static void Write(WireWriter& writer, Quat turn) { writer.Write(Vec4(turn.x, turn.y, turn.z, turn.w)); }
  static Quat Read(WireReader& reader) {
    const auto parts = reader.Read<Vec4>();
    return {parts.w, parts.x, parts.y, parts.z};
  }
};

namespace net {

/// Raise it with any change below. `Hello` up to this number, and `Goodbye`, must stay as they are for ever.
inline constexpr uint32_t kProtocolVersion = 1;

/// Counts a server's spawns from 1, and is never given out again.
using ObjectId = uint32_t;
inline constexpr ObjectId kNoObject = 0;

enum class MessageKind : uint8_t {
  // From a client.
  Hello,  ///< protocol version, content version, ticket
  Broadcast,  ///< the authenticator's record

  // From the server.
  Goodbye,  ///< reason
  Welcome,  ///< the client's connection
  Admitted,  ///< ends what a joining client has to catch up on
  LoadScenes,  ///< names, the active one's name
  Spawn,  ///< object, owner, its scene key or else its template and placement, states
  Start,  ///< starts the objects spawned since the last one
  Despawn,  ///< object
  RemoveSceneObject,  ///< the key of one that was despawned before the client joined
  Owner,  ///< object, owner, and for the owner its states
  Change,  ///< object, slot, an unreliable value's stamp, the changes

  // From either.
  Call,  ///< object, slot, payload
};

/// A message on its way out. Its bytes are shared by all its receivers, and may be completed until the frame ends.
struct Message {
  ObjectId object = kNoObject;
  std::shared_ptr<WireWriter> body = std::make_shared<WireWriter>();

  template <class... Fields>
  static Message Of(MessageKind kind, const Fields&... fields) {
    Message message;
    message.body->Write(kind, fields...);
    return message;
  }

  template <class... Fields>
  static Message About(ObjectId object, MessageKind kind, const Fields&... fields) {
    return {object, Of(kind, object, fields...).body};
  }
};

}  // namespace net
}  // namespace varnokast
