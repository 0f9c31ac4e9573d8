/*
 * Decides whether a remote call goes on the wire and whether its handler also runs here. The call
 * templates encode their arguments and hand them to a send method; for calls to the server or to
 * observers, a true answer makes them run the handler at once. Calls to the server leave through
 * the current client, those to clients through the replicator.
 */
#include "platform/net/replication/call.h"

#include "platform/net/network.h"
#include "platform/net/replication/replicator.h"

namespace varnokast::net {

Call::Call(NetworkBehaviour* behaviour, Rules rules) : behaviour(*behaviour), rules(rules) {
  behaviour->declaredCalls.push_back(this);
}

Connection Call::LocalConnection() { return NetworkClient::Current().LocalConnection(); }

bool Call::SendToServer(const WireWriter& payload) const {
  // While the object stops, nothing is sent and no warning is logged, but a local run still
  // happens as long as it is spawned.
  if (IsStopping()) return rules.runLocally && behaviour.IsSpawned();
  // Without this early return a host would run the handler twice: now, and again when its own
  // message reached the server side.
  if (rules.runLocally && behaviour.IsServer()) return true;
  if (!behaviour.IsClient()) {
    WarnNotSent("this peer is not its client");
  } else if (rules.ownerOnly && !behaviour.IsOwner()) {
    WarnNotSent("this client is not its owner");
  } else {
    NetworkClient::Current().Send(ToMessage(payload));
  }
  // A refused call ends here too, so with runLocally the handler runs even if the call was only
  // warned about.
  return rules.runLocally;
}

bool Call::SendToObservers(const WireWriter& payload) const {
  if (IsStopping()) return rules.runLocally && behaviour.IsSpawned();
  if (behaviour.IsServer()) {
    Network::Current().GetReplicator().SendToObservers(*this, payload);
  } else {
    WarnNotSent("this peer is not its server");
  }
  return rules.runLocally;
}

void Call::SendToClient(Connection target, const WireWriter& payload) const {
  if (IsStopping()) return;
  if (!behaviour.IsServer()) return WarnNotSent("this peer is not its server");
  Network::Current().GetReplicator().SendToClient(*this, target, payload);
}

bool Call::SendArbitrary(ArbitraryValues& values) const {
  if (!rules.toServer || IsStopping() || !behaviour.IsSpawned() || !behaviour.IsClient()) return false;
  NetworkClient::Current().Send(ArbitraryMessage(values));
  return true;
}

bool Call::SendForged(ArbitraryValues& values) const {
  if (!rules.toServer || IsStopping() || !behaviour.IsSpawned() || !behaviour.IsServer()) return false;
  NetworkClient::Current().Send(ArbitraryMessage(values));
  return true;
}

Message Call::ArbitraryMessage(ArbitraryValues& values) const {
  WireWriter payload;
  WriteArbitrary(payload, values);
  return ToMessage(payload);
}

Message Call::ToMessage(const WireWriter& payload) const {
  // The id is also kept beside the bytes, so that a host can pick out what waits for one object
  // before that object goes.
  Message message = Message::About(behaviour.networkObject->id, MessageKind::Call, slot);
  message.body->WriteBytes(payload.View());
  return message;
}

bool Call::IsStopping() const {
  return behaviour.IsDestroyed() || (behaviour.networkObject && behaviour.networkObject->stopping);
}

void Call::WarnNotSent(std::string_view reason) const {
  LogWarning("A remote call of '{}' was not sent: {}", behaviour.GetObject().Path(), reason);
}

}  // namespace varnokast::net
