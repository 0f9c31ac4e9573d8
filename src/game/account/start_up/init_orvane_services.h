#pragma once

#include "game/core/scriptable_event.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The first step of the start-up chain: finds the hosted services, or offers to try again.
class InitOrvaneServices : public Component {
 public:
  /// Tells the player that the services cannot be used, with a button that starts the chain again.
  void OfferRetry();

 private:
  void OnStart() override { Initialize(); }
  void Initialize() { StartSequence(CouInitialize()); }
  Sequence CouInitialize();
  void OnInternetConnectionCallBack(bool internetAvaible);

  Ref<ScriptableEventEmpty> seOrvaneServicesInitialized;
  LocalizedText localizedStringServicesDidNotStart{"account.services_did_not_start"};
  LocalizedText localizedStringNoInternet{"account.no_internet"};
  LocalizedText localizedStringRetry{"account.retry"};

  AUTHORED(InitOrvaneServices, Component,
           (seOrvaneServicesInitialized, localizedStringServicesDidNotStart, localizedStringNoInternet,
            localizedStringRetry, OfferRetry))
};

}  // namespace varnokast
