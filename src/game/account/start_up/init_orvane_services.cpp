/*
 * Initialises the hosted services and announces when they are ready. On failure it checks the
 * internet connection to choose which message to show, and either panel's callback runs Initialize
 * again.
 */
#include "game/account/start_up/init_orvane_services.h"

#include "game/core/panels/message_panels.h"
#include "game/shell/internet_connection.h"
#include "platform/online/client/hosted_services.h"

namespace varnokast {

Sequence InitOrvaneServices::CouInitialize() {
  HostedServices& services = HostedServices::Current();
  // Services that are already up skip the wait, but the event below is still raised so that its
  // listeners go on.
  if (services.GetState() != HostedServices::State::Initialized) {
    Log("SetEnvironmentID {}", Setting("servicesEnvironment"));
    try {
      co_await services.Initialize(Setting("servicesEnvironment"));
    } catch (const ServiceError& error) {
      LogWarning("The services did not initialise: {}", error.what());
      InternetConnection::Instance->CheckInternetConnection({this, &InitOrvaneServices::OnInternetConnectionCallBack});
      // Leaves without raising the event, so the next step waits until a retry succeeds.
      co_return;
    }
  }
  seOrvaneServicesInitialized->ExecuteEvent();
}

void InitOrvaneServices::OnInternetConnectionCallBack(bool internetAvaible) {
  if (!internetAvaible) return OfferRetry();
  PanelInformation::Instance->ShowInformation(localizedStringServicesDidNotStart.Get(), "",
                                              {this, &InitOrvaneServices::Initialize});
}

void InitOrvaneServices::OfferRetry() {
  PanelInformation::Instance->ShowInformation(localizedStringNoInternet.Get(), localizedStringRetry.Get(),
                                              {this, &InitOrvaneServices::Initialize});
}

}  // namespace varnokast
