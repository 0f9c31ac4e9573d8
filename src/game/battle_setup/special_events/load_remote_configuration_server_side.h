#pragma once

#include "platform/scene/component.h"
#include "platform/scene/runtime.h"

namespace varnokast {

/// Fetches the services' remote configuration on the battle's server, once, and tells when it is in.
class LoadRemoteConfigurationServerSide : public Component {
 public:
  static inline Published<LoadRemoteConfigurationServerSide> Instance;

  bool RemoteConfigurationReady() const { return ready; }

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  Sequence CouFetch();

  bool ready = false;

  AUTHORED(LoadRemoteConfigurationServerSide, Component, ())
};

}  // namespace varnokast
