#include "game/battle_setup/special_events/load_remote_configuration_server_side.h"

#include "platform/net/network_server.h"
#include "platform/online/client/remote_configuration.h"
#include "platform/scene/runtime.h"

namespace varnokast {

void LoadRemoteConfigurationServerSide::OnStart() {
  if (NetworkServer::Current().IsStarted()) StartSequence(CouFetch());
}

Sequence LoadRemoteConfigurationServerSide::CouFetch() {
  HostedServices& services = HostedServices::Current();
  // A battle server reaches the services by its credential, without the phones' start-up chain.
  if (services.GetState() == HostedServices::State::Uninitialized) {
    try {
      co_await services.Initialize(Setting("servicesEnvironment"));
    } catch (const ServiceError& error) {
      LogError("RemoteConfigurationFetchCompleted Error: {}", error.what());
      co_return;
    }
  }
  co_await Until([&] { return services.GetState() == HostedServices::State::Initialized; });
  try {
    co_await RemoteConfiguration::Current().Fetch(Setting("servicesEnvironmentId"));
  } catch (const ServiceError& error) {
    LogError("RemoteConfigurationFetchCompleted Error: {}", error.what());
    co_return;
  }
  Log("New settings loaded this session; update values accordingly.");
  ready = true;
}

}  // namespace varnokast
