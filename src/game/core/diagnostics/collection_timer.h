#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// A developer's aid: on the space key, logs how long this device takes to walk a large array and a map.
class CollectionTimer : public Component {
 private:
  void OnUpdate() override;

  AUTHORED(CollectionTimer, Component, ())
};

}  // namespace varnokast
