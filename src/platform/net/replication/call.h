#pragma once

#include "platform/net/network_behaviour.h"
#include "platform/net/replication/handler.h"
#include "platform/net/wire/arbitrary_values.h"
#include "platform/net/wire/wire_format.h"

namespace varnokast::net {

struct Message;

/// What the three kinds of remote call share: their place in the behaviour and their way to the wire.
class Call {
 public:
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  /// For tests that play a hostile client: sends the call to the server from this client, past the client's own checks,
  /// with arbitrary values of its types. False for a call that does not go to the server, or where this is no client.
  bool SendArbitrary(ArbitraryValues& values) const;
  /// The same for a call of the server's copy of an object, sent from the current runtime's client as a forged packet
  /// would be: by the ids that the server gave them, whether or not the client has that object or behaviour. False for
  /// a call that does not go to the server, or where this copy is not the server's.
  bool SendForged(ArbitraryValues& values) const;
  /// Whether a client sends it to the server.
  bool GoesToServer() const { return rules.toServer; }
  /// Its place among the calls of its object, by which a message names it: for clients that a test writes itself.
  uint32_t Slot() const { return slot; }

 protected:
  struct Rules {
    bool toServer = false;
    bool ownerOnly = false;
    bool kept = false;
    bool runLocally = false;
  };

  Call(NetworkBehaviour* behaviour, Rules rules);
  ~Call() = default;

  template <class... Values>
  static WireWriter Encode(const Values&... values) {
    WireWriter payload;
    payload.Write(values...);
    return payload;
  }

  /// Reads the whole payload before anything acts on it.
  template <class... Values>
  static std::tuple<Values...> Decode(WireReader& payload) {
    std::tuple<Values...> values{payload.Read<Values>()...};
    payload.ExpectEnd();
    return values;
  }

  static Connection LocalConnection();

  // Each gives whether the handler is to run on this peer now.
  bool SendToServer(const WireWriter& payload) const;
  bool SendToObservers(const WireWriter& payload) const;

  void SendToClient(Connection target, const WireWriter& payload) const;

  NetworkBehaviour& behaviour;

 private:
  friend class varnokast::NetworkObject;
  friend class Replica;
  friend class Replicator;

  virtual void Receive(WireReader& payload, Connection caller) const = 0;
  virtual void WriteArbitrary(WireWriter&, ArbitraryValues&) const {}

  Message ToMessage(const WireWriter& payload) const;
  Message ArbitraryMessage(ArbitraryValues& values) const;
  bool IsStopping() const;
  void WarnNotSent(std::string_view reason) const;

  Rules rules;
  uint32_t slot = 0;  ///< among all the calls of the object
};

}  // namespace varnokast::net
