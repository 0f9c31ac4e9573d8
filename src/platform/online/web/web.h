#pragma once

#include "platform/online/web/http.h"
#include "platform/scene/coroutine.h"

namespace varnokast {

/// A runtime's web requests. Until it is given a transport nothing can be reached, so a test never touches a network.
class Web : public Object {
 public:
  Web();
  static Web& Current() { return Runtime::Current().Get<Web>(); }

  void SetTransport(std::unique_ptr<HttpTransport> next) { transport = std::move(next); }
  /// Never ends in the calling frame, and never throws: a request without an answer has status 0.
  Task<HttpResponse> Send(HttpRequest request);
  /// See HttpTransport::Open. 0, and no call of either function, when nothing can be reached.
  uint64_t Open(HttpRequest request, HttpTransport::Receiver receive, HttpTransport::Completion done) {
    return transport ? transport->Open(std::move(request), std::move(receive), std::move(done)) : 0;
  }
  void Close(uint64_t stream) {
    if (transport) transport->Close(stream);
  }

 private:
  void Poll();

  std::unique_ptr<HttpTransport> transport;
};

}  // namespace varnokast
