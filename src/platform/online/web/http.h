#pragma once

#include <functional>
#include <string>

namespace varnokast {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::string bearer;  ///< sent as the Authorization header unless empty
  std::string contentType;
  std::string body;
  std::string lastEventId;  ///< sent as Last-Event-ID unless empty, to resume a stream
};

struct HttpResponse {
  int status = 0;  ///< 0 when no answer came
  std::string body;

  bool Succeeded() const { return status >= 200 && status < 300; }
};

/// Carries web requests: libcurl in the game, simulated links in tests.
class HttpTransport {
 public:
  using Completion = std::function<void(HttpResponse)>;
  using Receiver = std::function<void(std::string_view bytes)>;

  virtual ~HttpTransport() = default;

  /// Never blocks. `done` runs exactly once, from a later `Poll`, unless the transport is destroyed first.
  virtual void Send(HttpRequest request, Completion done) = 0;
  /// A request whose reply does not end by itself, such as a stream of events. The body of a success goes to
  /// `receive` piece by piece, and `done` runs once it ends, with the status and the body of a failure. Both run only
  /// from a later `Poll`. Never blocks.
  virtual uint64_t Open(HttpRequest request, Receiver receive, Completion done) = 0;
  /// Ends what `Open` began, without running its `done`. An id that has ended already is ignored.
  virtual void Close(uint64_t stream) = 0;
  virtual void Poll() = 0;
};

}  // namespace varnokast
