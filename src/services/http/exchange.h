#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/online/web/http.h"

namespace varnokast {

/// A request as the services see it, whatever carried it. The views last as long as the call.
struct ServiceRequest {
  HttpMethod method = HttpMethod::Get;
  std::string_view path;
  std::string_view bearer;
  std::string_view body;
  std::string_view lastEventId;  ///< the header with which a stream resumes
  /// Who sent it: the peer's address, or, from a proxy on this machine, the last address of its X-Forwarded-For.
  std::string_view sender;
};

/// A reply that goes on: whatever carries it writes what Take gives, for as long as the peer stays.
class ServiceStream {
 public:
  virtual ~ServiceStream() = default;
  /// What is to be written now, already framed; empty when nothing waits.
  virtual std::string Take() = 0;
  /// Run by the stream whenever Take has something new. Set by whoever carries it.
  std::function<void()> onReady;
};

/// The answer to a request for a stream: the stream, or the refusal that is sent instead.
struct StreamReply {
  std::unique_ptr<ServiceStream> stream;
  HttpResponse refusal;
};

/// An answer that waits for work too slow for the serving thread, such as a password's hash. `work` may run on any
/// thread, and gives nothing when it failed; `finish` then runs on the serving thread with what it gave.
struct DeferredResponse {
  std::function<std::optional<std::string>()> work;
  std::function<HttpResponse(const std::optional<std::string>& result)> finish;
};

/// A response at once, or the work that must come first.
using ServiceAnswer = std::variant<HttpResponse, DeferredResponse>;

/// What is left of a call for the serving thread, once what any thread can do for it is done.
using ServiceWork = std::function<ServiceAnswer()>;

/// What the thread that reads a request makes of it: the answer itself, when that thread could give it, or the work
/// that is left for the serving thread.
using PreparedCall = std::variant<HttpResponse, ServiceWork>;

constexpr size_t kMaxRequestBodyBytes = 64 << 10;

}  // namespace varnokast
