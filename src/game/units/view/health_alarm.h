#pragma once

#include "platform/net/network_behaviour.h"

namespace varnokast {

/// Warns the local player when this unit or building of his is hurt. A spectator is shown everybody's on the minimap.
class HealthAlarm : public NetworkBehaviour {
 private:
  void OnClientStart() override;
  void Raise() const;

  AUTHORED(HealthAlarm, NetworkBehaviour, ())
};

}  // namespace varnokast
