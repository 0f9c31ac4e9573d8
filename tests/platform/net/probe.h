/*
 * Provides a networked behaviour that tests replicate between runtimes and then judge by the text
 * it leaves behind. A changed value or a call leads to a handler, which adds a line with the
 * object's name and what happened, so the diary records order as well as content. The probes of
 * one runtime share its diary, which is why each line carries a name. Tests compare these lines
 * word for word, so a changed format breaks them.
 */
#pragma once

#include <fmt/core.h>

#include <map>

#include "platform/net/remote_call.h"
#include "platform/net/synced.h"
#include "platform/net/synced_list.h"
#include "platform/net/synced_map.h"
#include "platform/net/synced_timer.h"

namespace varnokast {

/// One of every kind of value and call. It writes what happens to it in its runtime's diary.
class Probe : public NetworkBehaviour {
 public:
  static inline PerRuntime<std::vector<std::string>> diary;

  Synced<int32_t> health{this, &Probe::OnHealth};
  Synced<int32_t> position{this, {.channel = Channel::Unreliable}};
  Synced<bool> flag{this, {.channel = Channel::Unreliable}};
  // A second change soon after a sent one waits for the interval to pass, though a despawn still
  // carries it along.
  Synced<int32_t> slow{this, {.interval = 2}};
  Synced<std::string> secret{this, &Probe::OnSecret, {.readers = Readers::Owner}};
  SyncedList<uint16_t> queue{this};
  SyncedMap<uint8_t, std::string> names{this};
  SyncedTimer timer{this};

  ServerCall<std::string> RpcAsk{this, &Probe::Asked};
  // A client that does not own the object still runs this on its own side, but the server does not
  // run it.
  ServerCall<std::vector<Vec2>> RpcOrder{this, &Probe::Ordered, {.ownerOnly = true, .runLocally = true}};
  ObserversCall<std::string> RpcSay{this, &Probe::Said};
  ObserversCall<std::string> RpcSayEverywhere{this, &Probe::Said, {.runLocally = true}};
  // A client that starts later is given the latest of these calls; earlier ones are replaced.
  ObserversCall<std::string> RpcPost{this, &Probe::Said, {.kept = true}};
  ClientCall<std::string> RpcWhisper{this, &Probe::Said};

  // Must be set before spawning, since OnServerStart reads it; zero leaves health untouched.
  int32_t healthAtServerStart = 0;

  /// A template, a scene that every peer starts in, and two for the server to load.
  static std::map<std::string, std::string> Files() {
    return {{"probe.yaml", "{name: probe, components: {NetworkObject: {}, Probe: {}}}"},
            {"twins.yaml", "{name: twins, components: {NetworkObject: {}, Probe: {}, Probe#second: {}}}"},
            {"scenes/Start.yaml", "objects: [{name: Network, components: {TransportMultiplexer: {}}}]"},
            {"scenes/One.yaml",
             "objects: [{extends: probe, name: one}, "
             "{extends: probe, name: later, components: {NetworkObject: {spawnWithScene: false}}}]"},
            {"scenes/Two.yaml", "objects: [{extends: probe, name: two}]"}};
  }

 private:
  void Note(std::string_view what) const { diary->push_back(fmt::format("{} {}", GetObject().name, what)); }

  void OnNetworkStart() override { Note("network-start"); }
  void OnServerStart() override {
    Note("server-start");
    if (healthAtServerStart != 0) health.Set(healthAtServerStart);
  }
  void OnClientStart() override { Note("client-start"); }
  void OnServerStop() override { Note("server-stop"); }
  // The values are read at the moment of stopping, which shows whether the last changes arrived
  // ahead of the despawn.
  void OnClientStop() override { Note(fmt::format("client-stop slow={} position={}", slow.Get(), position.Get())); }
  void OnNetworkStop() override { Note("network-stop"); }

  void OnHealth(int32_t previous, int32_t next, bool asServer) {
    Note(fmt::format("health {}>{} as {}", previous, next, asServer ? "server" : "client"));
    // A negative health lets a test despawn the object from within a value's own handler.
    if (asServer && next < 0) Despawn();
  }
  void OnSecret(const std::string&, const std::string& next, bool asServer) {
    if (!asServer) Note("secret " + next);
  }
  void Asked(const std::string& text, Connection caller) { Note(fmt::format("asked {} by {}", text, caller.clientId)); }
  void Ordered(const std::vector<Vec2>& points) { Note(fmt::format("ordered {}", points.size())); }
  // Health is read when the call runs, so the line tells which value had arrived by then.
  void Said(const std::string& text) { Note(fmt::format("said {} at {}", text, health.Get())); }

  AUTHORED(Probe, NetworkBehaviour, ())
};

}  // namespace varnokast
