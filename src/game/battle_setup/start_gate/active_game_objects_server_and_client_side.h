#pragma once

#include "platform/net/network_behaviour.h"

namespace varnokast {

/// Switches parts of a battle scene on for each kind of peer. A phone that hosts the battle is server and client.
class ActiveGameObjectsServerAndClientSide : public NetworkBehaviour {
 public:
  /// Raised when it is created, on every peer.
  Event<> OnActiveGoInClientDevice;
  // Raised once the battle has started.
  Event<> OnActiveGoInServerAndClientSide;
  Event<> OnActiveGoInServerSide;
  Event<> OnActiveGoInClientSide;  ///< not for a spectator
  Event<> OnActiveGoInClientSpectatorSide;

 private:
  void OnCreate() override;
  void OnNetworkStart() override { StartSequence(CouRaiseAtStart(&OnActiveGoInServerAndClientSide)); }
  void OnServerStart() override { StartSequence(CouRaiseAtStart(&OnActiveGoInServerSide)); }
  void OnClientStart() override;
  Sequence CouRaiseAtStart(const Event<>* event);

  AUTHORED(ActiveGameObjectsServerAndClientSide, NetworkBehaviour,
           (OnActiveGoInClientDevice, OnActiveGoInServerAndClientSide, OnActiveGoInServerSide, OnActiveGoInClientSide,
            OnActiveGoInClientSpectatorSide))
};

}  // namespace varnokast
