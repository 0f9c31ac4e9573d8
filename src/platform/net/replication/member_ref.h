#pragma once

#include "platform/net/network_behaviour.h"

namespace varnokast::net {

/// Points at a state or call inside a behaviour, and reads as null once that behaviour is gone.
template <class Member>
struct MemberRef {
  Ref<NetworkBehaviour> behaviour;
  Member* member = nullptr;

  Member* Get() const { return behaviour ? member : nullptr; }
};

}  // namespace varnokast::net
