/*
 * A tiny HTTP responder without a thread of its own, driven by calls to Answer. Each call accepts
 * waiting connections, reads what has arrived and either replies and closes or keeps the asker for
 * the next call. All sockets are non-blocking, so a slow peer costs a place in `askers` but never
 * holds up the frame.
 */
#include "platform/online/hosting/probes.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace varnokast {
namespace {

/// Probes are few: a scheduler asks every few seconds. Any more are turned away, and so are the slow.
constexpr size_t kAskersAtOnce = 16;
// Counted in calls of Answer, the accepting one included: an asker without a complete line is
// closed on the 60th.
constexpr int kFramesToAsk = 60;
constexpr size_t kLongestProbe = 2048;

std::string Reply(const std::string& request, bool ready) {
  // The search starts after "GET ", so it finds the space behind the path: "GET /ready HTTP/1.1"
  // is cut at 10 to "GET /ready". Another method, such as POST, matches neither probe and gets the
  // 404.
  const size_t end = request.find(' ', 4);
  const std::string path = request.substr(0, end == std::string::npos ? request.size() : end);
  const auto status = [](int code, const char* reason, const char* text) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", code, reason,
        std::char_traits<char>::length(text), text);
  };
  if (path == "GET /health") return status(200, "OK", "serving\n");
  if (path == "GET /ready")
    return ready ? status(200, "OK", "ready\n") : status(503, "Service Unavailable", "starting\n");
  return status(404, "Not Found", "no such probe\n");
}

}  // namespace

Probes::Probes(uint16_t port) {
  listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int yes = 1;
  // Lets a restarted server bind the port while old connections to it still linger.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  // The address is left zero, which stands for every interface.
  const sockaddr_in anyHost{.sin_family = AF_INET, .sin_port = htons(port)};
  if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&anyHost), sizeof anyHost) != 0 ||
      listen(listener, static_cast<int>(kAskersAtOnce)) != 0) {
    // Saved first, as close may overwrite errno.
    const int error = errno;
    if (listener >= 0) close(listener);
    throw std::system_error(error, std::generic_category(), fmt::format("the probes cannot use TCP port {}", port));
  }
}

Probes::~Probes() {
  for (const Asker& asker : askers) close(asker.socket);
  close(listener);
}

void Probes::Answer(bool ready) {
  // The room is checked before accepting, so no connection is taken without a place for it. The
  // rest wait in the listener's queue.
  for (int taken; askers.size() < kAskersAtOnce &&
                  (taken = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
    askers.push_back({.socket = taken, .framesLeft = kFramesToAsk});
  }
  std::erase_if(askers, [&](Asker& asker) {
    char bytes[512];
    ssize_t received;
    // Ends when nothing more has arrived. The limit is tested before each read, so a request can
    // reach 2047 + 512 = 2559 bytes.
    while (asker.request.size() < kLongestProbe && (received = recv(asker.socket, bytes, sizeof bytes, 0)) > 0) {
      asker.request.append(bytes, static_cast<size_t>(received));
    }
    // The first line is enough to choose the reply; the headers are not waited for.
    const bool complete = asker.request.find("\r\n") != std::string::npos;
    if (complete) {
      const std::string reply = Reply(asker.request, ready);
      // It is small enough for any socket's buffer; a peer that does not read it loses it.
      const auto sent = send(asker.socket, reply.data(), reply.size(), MSG_NOSIGNAL);
      (void)sent;
    }
    // Returning true removes the asker, so its socket must be closed here: the destructor sees
    // only those that remain.
    if (complete || --asker.framesLeft <= 0 || asker.request.size() >= kLongestProbe) {
      close(asker.socket);
      return true;
    }
    return false;
  });
}

}  // namespace varnokast
