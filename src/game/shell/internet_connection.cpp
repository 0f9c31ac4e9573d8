/*
 * Gathers callers in one event, which the check raises with its result when it ends.
 */
#include "game/shell/internet_connection.h"

#include "platform/online/client/hosted_services.h"
#include "platform/online/web/web.h"

namespace varnokast {

void InternetConnection::CheckInternetConnection(Listener<bool> callback) {
  if (!testingInternetConnection) TestInternetWithCourutine();
  OnInternetConnectionTested.Remove(callback);
  OnInternetConnectionTested.Add(std::move(callback));
}

Sequence InternetConnection::CouCheckInternetConnection() {
  testingInternetConnection = true;
  internetAvaible = false;
  if (HostedServices::Current().onThisMachine) {
    // Waiting a frame keeps the result from coming inside the call that started the check, before
    // its callback is added.
    co_await NextFrame();
    internetAvaible = true;
  } else {
    internetAvaible = (co_await Web::Current().Send({.url = Setting("internetCheckUrl")})).Succeeded();
  }
  testingInternetConnection = false;
  // The flag is cleared and the event emptied before the raise, so a callback that asks again
  // starts a new check and waits for that one.
  std::exchange(OnInternetConnectionTested, {}).Raise(internetAvaible);
}

}  // namespace varnokast
