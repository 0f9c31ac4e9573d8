#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/http/exchange.h"

namespace varnokast {

struct HttpLimits {
  std::chrono::milliseconds requestTime = std::chrono::seconds(30);  ///< to send a whole request, or take a reply
  size_t connections = 10000;  ///< beyond it, a newcomer displaces the connection that has been quiet longest
};

/// Lets the server hold answers back until what their calls wrote is on disk. The answers that wait together share one
/// commit and one flush, and the serving goes on while the disk flushes. A call that only reads is answered at once.
struct HttpDurability {
  /// A count that grows with every write.
  std::function<int64_t()> changes = [] { return int64_t{0}; };
  /// Whether anything written is not committed yet, as what time alone brings about may leave it.
  std::function<bool()> uncommitted = [] { return false; };
  /// Commits what was written; on the serving thread, like the handler. If it throws, that is lost.
  std::function<void()> commit = [] {};
  /// Puts what has been committed on disk; on a thread of its own. If it throws, the answers that waited fail.
  std::function<void()> sync = [] {};
};

/// Serves HTTP/1.1. Calls are answered on the calling thread, while a few threads of the server's own read requests and
/// write answers. No connection is ever waited for, so slow ones delay nobody.
class HttpServer {
 public:
  /// Called on a thread that reads requests, for what can be done there: an answer given there is sent at once;
  /// work runs on the serving thread, and deferred work on a few threads of the server's own.
  using Handler = std::function<PreparedCall(const ServiceRequest&)>;
  /// Asked first about every GET. Nothing means that the request is no stream's, and goes to the handler.
  using Streamer = std::function<std::optional<StreamReply>(const ServiceRequest&)>;

  /// Listens at once on `address`, "HOST:PORT"; port 0 takes a free one. Throws if it cannot.
  HttpServer(const std::string& address, Handler handler, HttpLimits limits = {}, Streamer streamer = {},
             HttpDurability durability = {});
  ~HttpServer();

  /// Where a client on this machine reaches it.
  std::string Url() const;

  /// Where it listens, as "HOST:PORT", where HOST may be every interface's "0.0.0.0" or "::".
  std::string Address() const;

  /// Serves until SIGTERM, SIGINT or SIGUSR2, or until `keepGoing`, which is asked twenty times a second, says no. A
  /// SIGHUP calls `onHangUp` instead, and serving goes on.
  void Run(std::function<bool()> keepGoing);
  /// The signal that ended Run, or 0.
  int StopSignal() const;

  std::function<void()> onHangUp;

 private:
  class Listener;
  std::unique_ptr<Listener> listener;
};

}  // namespace varnokast
