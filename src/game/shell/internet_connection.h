#pragma once

#include "game/core/persistent.h"

namespace varnokast {

/// Asks whether the internet answers: a well-known address on it, unless the services run on this machine, where they
/// need none.
class InternetConnection : public Persistent<InternetConnection> {
 public:
  /// The last result; false while a check runs.
  bool InternetAvaible() const { return internetAvaible; }
  /// Joins the running check, or starts one. The same callback is called only once.
  void CheckInternetConnection(Listener<bool> callback);
  /// Starts a check even while one runs.
  void TestInternetWithCourutine() { StartSequence(CouCheckInternetConnection()); }

 private:
  Sequence CouCheckInternetConnection();

  Event<bool> OnInternetConnectionTested;
  bool testingInternetConnection = false;
  bool internetAvaible = false;

  AUTHORED(InternetConnection, Persistent, (TestInternetWithCourutine))
};

}  // namespace varnokast
