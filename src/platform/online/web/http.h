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

  virtual ~HttpTransport() = default;

  /// Never blocks. `done` runs exactly once, from a later `Poll`, unless the transport is destroyed first.
  virtual void Send(HttpRequest request, Completion done) = 0;
  virtual void Poll() = 0;
};

}  // namespace varnokast
