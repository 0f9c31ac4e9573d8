/*
 * Checks the small HTTP endpoint that reports health and readiness, over real loopback sockets.
 * Server and asker share one thread: the asker connects and sends, then Answer is called frame
 * after frame while the reply is read without blocking. Replies are judged by their status line
 * alone.
 */
#include "platform/online/hosting/probes.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace varnokast {
namespace {

/// A free TCP port of this machine, for the moment.
uint16_t FreePort() {
  // Binding without a port number lets the system choose one, which getsockname then reads back.
  // The socket is closed so that the caller can bind the port itself.
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

/// What a scheduler's probe reads back, while the server answers frame after frame.
std::string Ask(Probes& probes, uint16_t port, const std::string& request, bool ready) {
  const int asker = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  // Succeeds before Answer has ever run, because the constructor already listens and the system
  // completes the connection.
  if (connect(asker, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return "no connection";
  send(asker, request.data(), request.size(), 0);
  std::string reply;
  for (int frame = 0; frame < 200; ++frame) {
    probes.Answer(ready);
    char bytes[512];
    // A negative result means nothing has come yet and the loop goes on, while 0 means the server
    // has closed the connection, which ends the reply. Without MSG_DONTWAIT this call would block
    // and Answer would not run again.
    const ssize_t received = recv(asker, bytes, sizeof bytes, MSG_DONTWAIT);
    if (received == 0) break;
    if (received > 0) reply.append(bytes, static_cast<size_t>(received));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  close(asker);
  // Without a line end, find gives npos and the whole reply is returned, so a partial answer shows
  // in the failure message.
  return reply.substr(0, reply.find("\r\n"));
}

// Health is 200 even while the server is not ready; only readiness follows the flag. The path must
// match in full, so /readyish is 404 despite its beginning, and so is a POST to a known path.
TEST(Probes, TellHealthAtOnceAndReadinessOnlyOnceTheServerListens) {
  const uint16_t port = FreePort();
  Probes probes(port);
  const struct {
    const char* request;
    bool ready;
    const char* status;
  } cases[] = {
      {"GET /health HTTP/1.1\r\nHost: x\r\n\r\n", false, "HTTP/1.1 200 OK"},
      {"GET /ready HTTP/1.1\r\nHost: x\r\n\r\n", false, "HTTP/1.1 503 Service Unavailable"},
      {"GET /ready HTTP/1.1\r\nHost: x\r\n\r\n", true, "HTTP/1.1 200 OK"},
      {"GET /readyish HTTP/1.1\r\n\r\n", true, "HTTP/1.1 404 Not Found"},
      {"POST /ready HTTP/1.1\r\n\r\n", true, "HTTP/1.1 404 Not Found"},
  };
  for (const auto& probe : cases) {
    EXPECT_EQ(Ask(probes, port, probe.request, probe.ready), probe.status) << probe.request;
  }
}

TEST(Probes, LetGoOfAnAskerThatNeverSendsItsRequest) {
  const uint16_t port = FreePort();
  Probes probes(port);
  const int silent = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  char byte;
  // Starts at -1 so that the loop is entered; only a close by the server turns it into 0.
  ssize_t received = -1;
  for (int frame = 0; frame < 100 && received != 0; ++frame) {
    probes.Answer(true);
    received = recv(silent, &byte, 1, MSG_DONTWAIT);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(received, 0) << "the silent asker is still held";
  close(silent);
  // And the probes still answer.
  EXPECT_EQ(Ask(probes, port, "GET /health HTTP/1.1\r\n\r\n", true), "HTTP/1.1 200 OK");
}

TEST(Probes, RefuseAPortThatIsTaken) {
  const uint16_t port = FreePort();
  // Must stay alive while the second is constructed, since it is what holds the port.
  const Probes first(port);
  EXPECT_THROW(Probes second(port), std::system_error);
}

}  // namespace
}  // namespace varnokast
