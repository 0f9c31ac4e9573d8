#pragma once

// A remote call is a member that is declared once, with its payload types and its handler, and called like a method.
// All calls are reliable. A call on an object that has been despawned is dropped.

#include "platform/net/replication/call.h"

namespace varnokast {

struct ServerCallOptions {
  /// Only the owner's client sends it, and the server takes it from nobody else.
  bool ownerOnly = false;
  /// The handler also runs at once on the caller, whether or not the call is sent. Called on the server, a host
  /// included, that is its only run: the handler asks `IsServer()` and `IsClient()` which parts to do.
  bool runLocally = false;
};

/// From a client to the server. The handler may take the caller's `Connection` as a last parameter.
///
///     ServerCall<Vec2> RpcMove{this, &Unit::Move, {.ownerOnly = true, .runLocally = true}};
template <class... Values>
class ServerCall final : public net::Call {
 public:
  ServerCall(NetworkBehaviour* behaviour, net::Handler<Values..., Connection> handler, ServerCallOptions options = {})
      : Call(behaviour, {.toServer = true, .ownerOnly = options.ownerOnly, .runLocally = options.runLocally}),
        handler(handler) {}

  void operator()(const Values&... values) const {
    if (SendToServer(Encode(values...))) handler(behaviour, values..., LocalConnection());
  }

 private:
  void Receive(WireReader& payload, Connection caller) const override {
    std::apply([&](const Values&... values) { handler(behaviour, values..., caller); }, Decode<Values...>(payload));
  }

  void WriteArbitrary(WireWriter& payload, ArbitraryValues& values) const override {
    // A braced list draws in order, so that a seed gives the same calls everywhere.
    const std::tuple<Values...> drawn{values.Draw<Values>()...};
    std::apply([&](const Values&... each) { payload.Write(each...); }, drawn);
  }

  net::Handler<Values..., Connection> handler;
};

struct ObserversCallOptions {
  /// The last call is repeated to each client that joins later.
  bool kept = false;
  /// The handler also runs at once on the caller; a host's client side then does not run it a second time.
  bool runLocally = false;
};

/// From the server to every client.
///
///     ObserversCall<uint16_t> RpcBuildMap{this, &Gate::BuildMap, {.kept = true, .runLocally = true}};
template <class... Values>
class ObserversCall final : public net::Call {
 public:
  ObserversCall(NetworkBehaviour* behaviour, net::Handler<Values...> handler, ObserversCallOptions options = {})
      : Call(behaviour, {.kept = options.kept, .runLocally = options.runLocally}), handler(handler) {}

  void operator()(const Values&... values) const {
    if (SendToObservers(Encode(values...))) handler(behaviour, values...);
  }

 private:
  void Receive(WireReader& payload, Connection) const override {
    std::apply([&](const Values&... values) { handler(behaviour, values...); }, Decode<Values...>(payload));
  }

  net::Handler<Values...> handler;
};

/// From the server to one client, named first: `RpcContinue(Owner(), costId)`. To nobody, or to a client that has
/// left, it does nothing.
///
///     ClientCall<uint8_t> RpcContinue{this, &Queues::Continue};
template <class... Values>
class ClientCall final : public net::Call {
 public:
  ClientCall(NetworkBehaviour* behaviour, net::Handler<Values...> handler) : Call(behaviour, {}), handler(handler) {}

  void operator()(Connection target, const Values&... values) const { SendToClient(target, Encode(values...)); }

 private:
  void Receive(WireReader& payload, Connection) const override {
    std::apply([&](const Values&... values) { handler(behaviour, values...); }, Decode<Values...>(payload));
  }

  net::Handler<Values...> handler;
};

}  // namespace varnokast
