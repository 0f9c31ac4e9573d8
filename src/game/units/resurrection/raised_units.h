#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class NetworkBehaviourReconnect;
class Unit;

/// Marks a unit that has been raised once, and so is not raised again.
class MechanicEmpireZovezivuzirAlreadyRessurected : public Component {
  AUTHORED(MechanicEmpireZovezivuzirAlreadyRessurected, Component, ())
};

/// The unit that is being removed, if it belongs to the owner of `mechanic` and has died for the first time.
Ref<Unit> FirstDeathOfOwnUnit(const NetworkBehaviourReconnect& mechanic, uint16_t removedId);

}  // namespace varnokast
