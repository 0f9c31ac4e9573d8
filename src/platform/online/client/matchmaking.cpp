/*
 * Carries a player's search from ticket to assignment and on to the battle ticket, and lets a
 * battle server report that it listens. The functions share no state: the caller keeps the
 * ticket's id and passes it to each poll and to the deletion.
 */
#include "platform/online/client/matchmaking.h"

#include "platform/online/client/authentication.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

Task<MatchTicket> CreateMatchTicket(MatchTicketRequest request) {
  co_return ReadReply<MatchTicket>(co_await Authentication::Current().Call(paths::kCreateMatchTicket, ToNode(request)));
}

Task<std::optional<MatchAssignment>> PollMatchTicket(std::string id) {
  const Node reply =
      co_await Authentication::Current().Call(paths::kMatchTicketStatus, CallArguments({Named("id", id)}));
  // Null is an ordinary answer here and must be caught before ReadReply, which is meant for a real
  // assignment.
  if (reply.IsNull()) co_return std::nullopt;
  co_return ReadReply<MatchAssignment>(reply);
}

Task<> DeleteMatchTicket(std::string id) {
  co_await Authentication::Current().Call(paths::kDeleteMatchTicket, CallArguments({Named("id", id)}));
}

Task<std::string> RequestBattleTicket(std::string address, uint16_t port) {
  co_return ReadReply<std::string>(co_await Authentication::Current().Call(
      paths::kBattleTicket, CallArguments({Named("address", address), Named("port", port)})));
}

Task<> ReportBattleListening(std::string address, std::optional<uint16_t> port) {
  std::vector<Node::Entry> arguments{Named("address", address)};
  // Without a port the argument is left out altogether, rather than sent as 0.
  if (port) arguments.push_back(Named("port", *port));
  co_await Authentication::Current().Call(paths::kBattleListening, CallArguments(std::move(arguments)));
}

}  // namespace varnokast
