#include "game/shell/internet_connection.h"

#include "platform/online/client/hosted_services.h"

namespace varnokast {

void InternetConnection::CheckInternetConnection(Listener<bool> callback) {
  if (!testingInternetConnection) TestInternetWithCourutine();
  OnInternetConnectionTested.Remove(callback);
  OnInternetConnectionTested.Add(std::move(callback));
}

Sequence InternetConnection::CouCheckInternetConnection() {
  testingInternetConnection = true;
  internetAvaible = false;
  internetAvaible = co_await HostedServices::Current().AreReachable();
  testingInternetConnection = false;
  std::exchange(OnInternetConnectionTested, {}).Raise(internetAvaible);
}

}  // namespace varnokast
