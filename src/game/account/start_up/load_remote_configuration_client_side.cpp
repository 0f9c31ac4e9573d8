/*
 * Fetches the remote configuration when the services report that they are ready, then announces
 * it. The subscription lasts only while the component is enabled.
 */
#include "game/account/start_up/load_remote_configuration_client_side.h"

#include "platform/online/client/remote_configuration.h"

namespace varnokast {

void LoadRemoteConfigurationClientSide::OnEnable() {
  seOrvaneServicesInitialized->Subscribe({this, &LoadRemoteConfigurationClientSide::OnOrvaneServicesInitialized});
}

void LoadRemoteConfigurationClientSide::OnDisable() {
  seOrvaneServicesInitialized->Unsubscribe({this, &LoadRemoteConfigurationClientSide::OnOrvaneServicesInitialized});
}

Sequence LoadRemoteConfigurationClientSide::CouFetch() {
  try {
    co_await RemoteConfiguration::Current().Fetch(Setting("servicesEnvironmentId"));
  } catch (const ServiceError&) {
    LogError("RemoteConfigurationFetchCompleted Error");
    // A failure is reported through this event alone; the loaded event stays unraised, so the
    // version check does not run on settings that did not arrive.
    onFetchFailed.Raise();
    co_return;
  }
  Log("New settings loaded this session; update values accordingly.");
  seGameConfigurationLoadedFromCloud->ExecuteEvent();
}

}  // namespace varnokast
