/*
 * Takes a networked object through its life on one peer. OnCreate and Enter collect its behaviours
 * with their states and calls, start hooks and held-back change handlers follow, and Leave runs
 * the stop hooks and gives up the id. Spawn, Despawn and SetOwner check the request and hand it to
 * the replicator. The id and the stopping flag together tell whether the object is running.
 */
#include "platform/net/network_object.h"

#include "platform/net/network.h"
#include "platform/net/replication/call.h"
#include "platform/net/replication/replicator.h"
#include "platform/net/replication/synced_state.h"

namespace varnokast {

using net::Side;

// An object without an owner and a client without a connection both hold nobody and would compare
// equal, hence the test of the owner itself.
bool NetworkObject::IsOwner() const { return onClient && owner && owner == NetworkClient::Current().LocalConnection(); }

void NetworkObject::Spawn(Connection newOwner) {
  Network& network = Network::Current();
  if (!network.server.IsStarted()) throw std::logic_error("only a running server spawns");
  if (GetObject().IsTemplate()) throw std::logic_error("a template cannot be spawned, only a copy of it");
  // What the stop hooks of a closing server spawn would never be stopped.
  if (IsSpawned() || network.server.closing) return;
  GetObject().SetActive(true);
  const Ref<NetworkObject> self = this;
  network.GetReplicator().Spawn({&self, 1}, newOwner);
}

void NetworkObject::Despawn() {
  // A stop hook that despawns its own object ends here.
  if (!onServer || stopping) return;
  Network::Current().GetReplicator().Despawn(*this);
  // The object has stopped by now, so the OnDestroy that follows finds it not running and does
  // nothing.
  Destroy(GetObject());
}

void NetworkObject::SetOwner(Connection newOwner) {
  if (onServer && !stopping) Network::Current().GetReplicator().SetOwner(*this, newOwner);
}

void NetworkObject::OnStart() {
  if (spawnsOnStart && NetworkServer::Current().IsStarted()) Spawn();
}

void NetworkObject::OnDestroy() {
  if (!IsRunning()) return;
  // Reached when the object is destroyed while it still runs, without a Despawn. The flag must be
  // set before the stop hooks, which ask for it.
  tearingDown = true;
  onServer ? Network::Current().GetReplicator().Despawn(*this) : Leave();
}

std::vector<net::SyncedState*> NetworkObject::States() const {
  std::vector<net::SyncedState*> present;
  present.reserve(states.size());
  for (const auto& state : states) {
    if (state.Get()) present.push_back(state.Get());
  }
  return present;
}

void NetworkObject::AdoptBehaviours(const SceneObject& object) {
  for (const Ref<NetworkBehaviour>& behaviour : object.GetComponents<NetworkBehaviour>()) {
    // Enter comes here again for behaviours added since creation. Those already adopted keep their
    // slots.
    if (behaviour->networkObject) continue;
    behaviour->networkObject = this;
    behaviour->onServer = onServer;
    behaviour->onClient = onClient;
    behaviours.push_back(behaviour);
    for (net::SyncedState* state : behaviour->declaredStates) {
      // The slot is the place the state is about to take: if the first behaviour declares two
      // states, they get 0 and 1, and the next behaviour starts at 2.
      state->slot = states.size();
      states.push_back({behaviour, state});
    }
    for (net::Call* call : behaviour->declaredCalls) {
      call->slot = calls.size();
      calls.push_back({behaviour, call});
    }
  }
  for (const SceneObject* child : object.Children()) {
    // A child with a NetworkObject of its own keeps everything below it to itself.
    if (!child->GetComponent<NetworkObject>()) AdoptBehaviours(*child);
  }
}

void NetworkObject::Enter(uint32_t newId, Connection newOwner) {
  AdoptBehaviours(GetObject());
  id = newId;
  owner = newOwner;
  stopping = tearingDown = false;
  for (net::SyncedState* state : States()) state->progress = {};
  Network::Current().objects.Add(*this);
}

void NetworkObject::RunStartHooks(Side side) {
  // Indexed by Side, so the order must stay Network, Server, Client.
  constexpr std::array kHooks{&NetworkBehaviour::OnNetworkStart, &NetworkBehaviour::OnServerStart,
                              &NetworkBehaviour::OnClientStart};
  const auto index = ToUnderlying(side);
  for (const Ref<NetworkBehaviour>& behaviour : behaviours) {
    // Asked again before each behaviour, because the hook of the previous one may have despawned
    // the object or ended the client.
    if (!IsRunning() || (side == Side::Client && !onClient)) return;
    // The mark keeps a hook from running twice, and lets RunStopHooks pick out the behaviours that
    // were started.
    if (!behaviour || std::exchange(behaviour->startedSides[index], true)) continue;
    Guarded("a network start hook", behaviour.Get(), [&] { (*behaviour.*kHooks[index])(); });
  }
}

void NetworkObject::CatchUpHandlers(bool asServer) {
  for (net::SyncedState* state : States()) {
    if (!IsSpawned()) return;
    state->progress.reacting = true;
    state->CatchUp(asServer);
  }
}

void NetworkObject::RunStopHooks(Side side) {
  constexpr std::array kHooks{&NetworkBehaviour::OnNetworkStop, &NetworkBehaviour::OnServerStop,
                              &NetworkBehaviour::OnClientStop};
  const auto index = ToUnderlying(side);
  for (const Ref<NetworkBehaviour>& behaviour : behaviours) {
    if (!behaviour || !std::exchange(behaviour->startedSides[index], false)) continue;
    Guarded("a network stop hook", behaviour.Get(), [&] { (*behaviour.*kHooks[index])(); });
  }
}

void NetworkObject::Leave() {
  stopping = true;
  Network::Current().objects.Remove(*this);
  for (net::SyncedState* state : States()) state->progress = {};
  // The id and the side flags are cleared only after this, so the hooks can still read them.
  for (const Side side : {Side::Server, Side::Client, Side::Network}) RunStopHooks(side);
  id = 0;
  SetSides(false, false);
}

void NetworkObject::SetSides(bool server, bool client) {
  onServer = server;
  onClient = client;
  for (const Ref<NetworkBehaviour>& behaviour : behaviours) {
    if (!behaviour) continue;
    behaviour->onServer = server;
    behaviour->onClient = client;
  }
}

}  // namespace varnokast
