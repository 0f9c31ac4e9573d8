#include "services/matchmaking/matchmaker.h"

#include "game/account/records/cloud_replies.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {
namespace {

Refusal BadTicket(const std::string& message) { return Refusal::BadRequest(message, kMatchmakingBadRequest); }

}  // namespace

Matchmaker::Matchmaker(const ServiceContext& context, const Accounts& accounts, BattleServers& servers,
                       const Lobbies& lobbies)
    : context(context),
      configuration(context.configuration.matchmaking),
      accounts(accounts),
      servers(servers),
      lobbies(lobbies) {
  context.router.ForPlayers(paths::kCreateMatchTicket, [this](const std::string& playerId, const Node& arguments) {
    try {
      return Create(playerId, Arguments<MatchTicketRequest>(arguments));
    } catch (const DataError& error) {
      throw BadTicket(error.what());
    }
  });
  context.router.ForPlayers(paths::kMatchTicketStatus, [this](const std::string& playerId, const Node& arguments) {
    Ticket* ticket = FindHeld(playerId, arguments);
    if (!ticket) return Node();
    ticket->polledAt = this->context.now();
    Follow(*ticket);
    return ToNode(ticket->assignment);
  });
  context.router.ForPlayers(paths::kDeleteMatchTicket, [this](const std::string& playerId, const Node& arguments) {
    if (FindHeld(playerId, arguments)) WithdrawTicketOf(playerId);
    return true;
  });
}

void Matchmaker::Tick() {
  for (Ticket& ticket : tickets) Follow(ticket);
  const double forgotten = context.now() - configuration.ticketSeconds;
  tickets.remove_if([&](const Ticket& ticket) { return !ticket.InProgress() && ticket.polledAt < forgotten; });
  for (const auto& [name, queue] : configuration.queues) MakeMatches(name, queue);
}

size_t Matchmaker::TicketsWaiting() const {
  return std::ranges::count_if(tickets, [](const Ticket& ticket) { return ticket.InProgress(); });
}

/// A new ticket replaces the player's old one, which a game that crashed could never delete.
MatchTicket Matchmaker::Create(const std::string& playerId, const MatchTicketRequest& request) {
  std::vector<RosterEntry> players = CheckedPlayers(playerId, request);
  ticketRate.Charge(playerId, context.now(), "searches begin");
  WithdrawTicketOf(playerId);
  const double now = context.now();
  tickets.push_back({RandomHex(12), playerId, request.queueName, std::move(players), now, now});
  return {tickets.back().id};
}

std::vector<RosterEntry> Matchmaker::CheckedPlayers(const std::string& playerId,
                                                    const MatchTicketRequest& request) const {
  const QueueConfiguration* queue = configuration.queues.Find(request.queueName);
  if (!queue) throw BadTicket("there is no such queue");
  if (request.players.empty() || std::ssize(request.players) > (queue->custom ? queue->players : 1)) {
    throw BadTicket("the queue takes no ticket of that many players");
  }
  std::vector<RosterEntry> players;
  for (const MatchPlayer& player : request.players) {
    const uint8_t empireId = Arguments<WrapperPlayerInQueue>(player.customData).empireSelectedId;
    if (empireId >= context.configuration.empires.size()) throw BadTicket("there is no such empire");
    if (!accounts.Exists(player.id)) throw BadTicket("there is no such player");
    if (std::ranges::count(players, player.id, &RosterEntry::playerId)) throw BadTicket("a player is listed twice");
    players.push_back({player.id, empireId});
  }
  if (std::ranges::count(players, playerId, &RosterEntry::playerId) == 0)
    throw Refusal::Forbidden("a ticket must list its creator");
  // The creator's own ticket gives way to the new one; anybody else's search stands, so nobody is on two at once.
  for (const Ticket& ticket : tickets) {
    if (!ticket.InProgress() || ticket.holderId == playerId) continue;
    for (const RosterEntry& player : players) {
      if (std::ranges::count(ticket.players, player.playerId, &RosterEntry::playerId)) {
        throw BadTicket("a player of the ticket is already searching");
      }
    }
  }
  std::vector<std::string> playerIds;
  for (const RosterEntry& player : players) playerIds.push_back(player.playerId);
  if (queue->custom && !lobbies.MayPutOnRoster(playerId, playerIds)) {
    throw Refusal::Forbidden("a custom battle takes only the players of its host's lobby");
  }
  return players;
}

Matchmaker::Ticket* Matchmaker::FindHeld(const std::string& playerId, const Node& arguments) {
  const auto ticket = std::ranges::find(tickets, Argument<std::string>(arguments, "id"), &Ticket::id);
  if (ticket == tickets.end()) return nullptr;
  if (ticket->holderId != playerId) throw Refusal::Forbidden("that ticket is another player's");
  return &*ticket;
}

void Matchmaker::WithdrawTicketOf(const std::string& playerId) {
  const auto withdrawn = std::ranges::find(tickets, playerId, &Ticket::holderId);
  if (withdrawn == tickets.end()) return;
  const std::string battleId = withdrawn->battleId;
  tickets.erase(withdrawn);

  // While nobody has been told of the battle, the others are better off searching on than waiting for one who left.
  const Battle* battle = servers.Find(battleId);
  if (!battle || battle->listening) return;
  servers.CallOff(battleId);
  for (Ticket& ticket : tickets) {
    if (ticket.battleId == battleId) ticket.battleId.clear();
  }
}

void Matchmaker::Follow(Ticket& ticket) const {
  if (ticket.Waiting()) {
    const double deadline =
        std::min(ticket.createdAt + configuration.ticketSeconds, ticket.polledAt + configuration.abandonedSeconds);
    if (context.now() > deadline) ticket.assignment.status = MatchStatus::Timeout;
  } else if (!ticket.battleId.empty()) {
    const Battle* battle = servers.Find(ticket.battleId);
    if (!battle) {
      ticket.assignment = {MatchStatus::Failed};
    } else if (battle->listening) {
      ticket.assignment = {MatchStatus::Found, battle->address, battle->launch.port};
    }
  }
}

void Matchmaker::MakeMatches(const std::string& queueName, const QueueConfiguration& queue) {
  std::vector<Ticket*> match;
  for (Ticket& ticket : tickets) {
    if (!ticket.Waiting() || ticket.queueName != queueName) continue;
    ticket.assignment.waitingForServer = false;
    const auto playing = [&](const RosterEntry& player) { return servers.HasBattleOf(player.playerId); };
    if (std::ranges::any_of(ticket.players, playing)) continue;
    match.push_back(&ticket);
    if (!queue.custom && std::ssize(match) < queue.players) continue;
    if (servers.HasRoom()) {
      Launch(match, queue);
    } else {
      for (Ticket* matched : match) matched->assignment.waitingForServer = true;
    }
    match.clear();
  }
}

void Matchmaker::Launch(const std::vector<Ticket*>& match, const QueueConfiguration& queue) {
  std::vector<RosterEntry> roster;
  for (const Ticket* ticket : match) {
    for (RosterEntry player : ticket->players) {
      player.team = static_cast<uint8_t>(roster.size() / queue.teamSize);
      roster.push_back(std::move(player));
    }
  }
  const Ticket& first = *match.front();
  const std::string battleId = servers.Launch(first.queueName, std::move(roster), queue.custom ? first.holderId : "");
  for (Ticket* ticket : match) ticket->battleId = battleId;
}

}  // namespace varnokast
