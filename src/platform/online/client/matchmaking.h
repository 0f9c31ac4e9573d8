#pragma once

// Finding a battle and getting into it. Tasks throw a ServiceError.

#include "platform/online/client/service_error.h"
#include "platform/online/protocol/messages.h"
#include "platform/scene/coroutine.h"

namespace varnokast {

/// It replaces the player's earlier ticket, and times out unless it is polled every few seconds.
Task<MatchTicket> CreateMatchTicket(MatchTicketRequest request);
/// Nothing for a ticket that the services do not know.
Task<std::optional<MatchAssignment>> PollMatchTicket(std::string id);
Task<> DeleteMatchTicket(std::string id);

/// What the player shows to the battle server at that address. It is good for a minute, and for one connection.
Task<std::string> RequestBattleTicket(std::string address, uint16_t port);

/// For a battle server: its players may now be told where it is. An empty address stands for the services' own
/// choice, and so does no port.
Task<> ReportBattleListening(std::string address = {}, std::optional<uint16_t> port = {});

}  // namespace varnokast
