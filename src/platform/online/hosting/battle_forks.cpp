/*
 * Passes fork requests and their answers between the services and the battle launcher over a pair
 * of local sockets. A request is one message holding the title's length, the title and the record,
 * with the log's descriptor attached as ancillary data. The launcher loops on ReceiveForkRequest
 * and replies to each request with SendForkAnswer, while the services send one and then wait in
 * ReceiveForkAnswer. Answers carry no request number, so requests have to be made one at a time
 * for answers to match.
 */
#include "platform/online/hosting/battle_forks.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace varnokast {
namespace {

/// Far more than a start record of four players takes, and less than a socket's buffer.
constexpr size_t kLongestForkRequest = 64 << 10;

// Reads errno, so it must come straight after the call that failed.
std::system_error Failure(const char* what) { return {errno, std::generic_category(), what}; }

}  // namespace

std::array<int, 2> MakeForkSockets() {
  std::array<int, 2> sockets{-1, -1};
  // SOCK_SEQPACKET keeps the bounds of each message, so one receive yields one whole request, and
  // it reports when the other end is closed.
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets.data()) != 0) throw Failure("socketpair");
  return sockets;
}

void SendForkRequest(int socket, const std::string& record, const std::string& title, int logDescriptor) {
  // The title's length first, then the title, then the record.
  const auto titleLength = static_cast<uint32_t>(title.size());
  // A title of 3 bytes and a record of 10 make a body of 4 + 3 + 10 = 17 bytes. The length is in
  // the machine's own byte order, as both ends are on it.
  std::string body(sizeof titleLength, '\0');
  std::memcpy(body.data(), &titleLength, sizeof titleLength);
  body += title;
  body += record;
  // The receiver's buffer has this very size, so anything longer would arrive cut off.
  if (body.size() > kLongestForkRequest) throw std::length_error("the start record is too long");

  iovec part{.iov_base = body.data(), .iov_len = body.size()};
  alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> control{};
  msghdr message{.msg_iov = &part, .msg_iovlen = 1, .msg_control = control.data(), .msg_controllen = control.size()};
  cmsghdr* descriptors = CMSG_FIRSTHDR(&message);
  descriptors->cmsg_level = SOL_SOCKET;
  descriptors->cmsg_type = SCM_RIGHTS;
  // CMSG_LEN counts the header and the descriptor; CMSG_SPACE, which sized the buffer, adds the
  // padding.
  descriptors->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(descriptors), &logDescriptor, sizeof logDescriptor);
  // The kernel gives the receiver its own duplicate, so the sender still has to close
  // `logDescriptor`. MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE.
  if (sendmsg(socket, &message, MSG_NOSIGNAL) != static_cast<ssize_t>(body.size())) {
    throw Failure("the battle launcher takes no request");
  }
}

std::optional<ForkRequest> ReceiveForkRequest(int socket) {
  std::vector<char> body(kLongestForkRequest);
  while (true) {
    iovec part{.iov_base = body.data(), .iov_len = body.size()};
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> control{};
    msghdr message{.msg_iov = &part, .msg_iovlen = 1, .msg_control = control.data(), .msg_controllen = control.size()};
    // The flag marks the received descriptor close-on-exec from the start.
    const ssize_t received = recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    if (received < 0 && errno == EINTR) continue;
    // Zero means that the other end is closed; an error other than an interruption ends the
    // waiting likewise.
    if (received <= 0) return std::nullopt;

    ForkRequest request;
    for (cmsghdr* descriptors = CMSG_FIRSTHDR(&message); descriptors;
         descriptors = CMSG_NXTHDR(&message, descriptors)) {
      if (descriptors->cmsg_level == SOL_SOCKET && descriptors->cmsg_type == SCM_RIGHTS) {
        std::memcpy(&request.logDescriptor, CMSG_DATA(descriptors), sizeof(int));
      }
    }
    uint32_t titleLength = 0;
    const auto size = static_cast<size_t>(received);
    if (size >= sizeof titleLength) std::memcpy(&titleLength, body.data(), sizeof titleLength);
    // Only the services hold the other end, but a malformed request is still answered as a failure, not read past.
    if ((message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) || size < sizeof titleLength ||
        titleLength > size - sizeof titleLength || request.logDescriptor < 0) {
      // The descriptor was already installed in this process, so dropping the request without
      // closing it would leak it.
      if (request.logDescriptor >= 0) close(request.logDescriptor);
      SendForkAnswer(socket, -EINVAL);
      continue;
    }
    const char* title = body.data() + sizeof titleLength;
    request.title.assign(title, titleLength);
    // The record has no length of its own: in a message of 17 bytes with a title of 3, it is the
    // last 10.
    request.record.assign(title + titleLength, size - sizeof titleLength - titleLength);
    return request;
  }
}

void SendForkAnswer(int socket, int answer) {
  const auto sent = send(socket, &answer, sizeof answer, MSG_NOSIGNAL);
  (void)sent;  // a launcher whose services are gone learns it at its next receive
}

int ReceiveForkAnswer(int socket, int seconds) {
  pollfd ready{.fd = socket, .events = POLLIN};
  int answer = 0;
  while (true) {
    // An interrupted wait begins again with the full time.
    const int polled = poll(&ready, 1, seconds * 1000);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) throw std::runtime_error("the battle launcher did not answer");
    const ssize_t received = recv(socket, &answer, sizeof answer, 0);
    if (received < 0 && errno == EINTR) continue;
    if (received != sizeof answer) throw std::runtime_error("the battle launcher is gone");
    break;
  }
  // An answer of -12 is thrown as error number 12. Zero is no process id for the caller either, so
  // it is refused too.
  if (answer <= 0) throw std::system_error(-answer, std::generic_category(), "the battle launcher could not fork");
  return answer;
}

}  // namespace varnokast
