/*
 * Answers from the NetworkObject that has adopted the behaviour, and passes requests on to it.
 * Before the adoption the queries give false or nobody, while spawning and despawning search the
 * object and its parents for one.
 */
#include "platform/net/network_behaviour.h"

#include "platform/net/network_object.h"

namespace varnokast {

NetworkObject& NetworkBehaviour::GetNetworkObject() const {
  return networkObject ? *networkObject : *GetComponentInParent<NetworkObject>();
}

bool NetworkBehaviour::IsSpawned() const { return networkObject && networkObject->IsSpawned(); }

Connection NetworkBehaviour::Owner() const { return networkObject ? networkObject->Owner() : Connection(); }

bool NetworkBehaviour::IsOwner() const { return onClient && networkObject && networkObject->IsOwner(); }

bool NetworkBehaviour::IsTearingDown() const { return networkObject && networkObject->tearingDown; }

void NetworkBehaviour::Spawn(Connection owner) const { GetNetworkObject().Spawn(owner); }

void NetworkBehaviour::Despawn() const { GetNetworkObject().Despawn(); }

}  // namespace varnokast
