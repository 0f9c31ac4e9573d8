#include "game/battle_setup/special_events/load_remote_configuration_server_side.h"

#include <string>

#include "platform/net/network_server.h"
#include "platform/online/client/remote_configuration.h"
#include "platform/scene/runtime.h"

namespace varnokast {

void LoadRemoteConfigurationServerSide::OnStart() {
  if (NetworkServer::Current().IsStarted()) StartSequence(CouFetch());
}

Sequence LoadRemoteConfigurationServerSide::CouFetch() {
  HostedServices& services = HostedServices::Current();
  // The services can be away for a moment, as while they are replaced with battles running: ask again a few times
  // before the battle goes on without what they would have said.
  constexpr int kAttempts = 10;
  for (int attempt = 1;; ++attempt) {
    std::string failure;
    try {
      // A battle server reaches the services by its credential, without the phones' start-up chain.
      if (services.GetState() == HostedServices::State::Uninitialized) {
        co_await services.Initialize(Setting("servicesEnvironment"));
      }
      co_await Until([&] { return services.GetState() == HostedServices::State::Initialized; });
      co_await RemoteConfiguration::Current().Fetch(Setting("servicesEnvironmentId"));
      break;
    } catch (const ServiceError& error) {
      failure = error.what();
    }
    if (attempt == kAttempts) {
      LogError("RemoteConfigurationFetchCompleted Error: {}", failure);
      co_return;
    }
    LogWarning("RemoteConfigurationFetchCompleted Error: {}; asking again", failure);
    co_await Seconds(1);
  }
  Log("New settings loaded this session; update values accordingly.");
  ready = true;
}

}  // namespace varnokast
