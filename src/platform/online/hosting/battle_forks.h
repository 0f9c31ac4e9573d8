#pragma once

#include <array>
#include <optional>
#include <string>

namespace varnokast {

// The services ask the battle launcher of their machine for each battle server over a local socket of datagrams: a
// request carries the battle's start record and the descriptor of the log, and the answer is the new server's process.

/// What the launcher is asked for.
struct ForkRequest {
  std::string record;  ///< the start record, which holds the battle's credential
  std::string title;  ///< the command line that the server shows, as if it had been started with it
  int logDescriptor = -1;  ///< where the server writes its lines; the receiver closes it
};

/// Two connected sockets, closed on exec: the first for the services, the second for the launcher.
std::array<int, 2> MakeForkSockets();

/// Throws a std::system_error when the launcher is gone.
void SendForkRequest(int socket, const std::string& record, const std::string& title, int logDescriptor);
/// Waits for the next request. Nothing once the services have closed their end.
std::optional<ForkRequest> ReceiveForkRequest(int socket);

/// The new server's process id, or for a failure the negative error number.
void SendForkAnswer(int socket, int answer);
/// The process id. Throws a std::runtime_error when no answer comes within `seconds` or the fork failed.
int ReceiveForkAnswer(int socket, int seconds);

}  // namespace varnokast
