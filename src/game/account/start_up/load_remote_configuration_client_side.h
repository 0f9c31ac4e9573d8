#pragma once

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The second step of the start-up chain: fetches the remote configuration.
class LoadRemoteConfigurationClientSide : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnOrvaneServicesInitialized() { StartSequence(CouFetch()); }
  Sequence CouFetch();

  Ref<ScriptableEventEmpty> seOrvaneServicesInitialized;
  Ref<ScriptableEventEmpty> seGameConfigurationLoadedFromCloud;
  Event<> onFetchFailed;

  AUTHORED(LoadRemoteConfigurationClientSide, Component,
           (seOrvaneServicesInitialized, seGameConfigurationLoadedFromCloud, onFetchFailed))
};

}  // namespace varnokast
