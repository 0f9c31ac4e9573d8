/*
 * Brings waiting players together into battles by way of tickets. Create checks a request and adds
 * a ticket, Tick groups the waiting tickets queue by queue in the order they came, and Launch
 * starts a battle and writes its id into the tickets of the match. Follow turns that id into the
 * holder's answer: Found once the server listens, Failed once the battle cannot be found. All
 * tickets are in one list, at most one per holder, and a waiting one times out unless its holder
 * keeps polling.
 */
#include "services/matchmaking/matchmaker.h"

#include "game/account/records/cloud_replies.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {
namespace {

Refusal BadTicket(const std::string& message) { return Refusal::BadRequest(message, kMatchmakingBadRequest); }

}  // namespace

Matchmaker::Matchmaker(const ServiceContext& context, const Accounts& accounts, const Friends& friends,
                       BattleServers& servers, const Lobbies& lobbies)
    : context(context),
      configuration(context.configuration.matchmaking),
      accounts(accounts),
      friends(friends),
      servers(servers),
      lobbies(lobbies) {
  context.router.ForPlayers(paths::kCreateMatchTicket, [this](const std::string& playerId, const Node& arguments) {
    try {
      return Create(playerId, Arguments<MatchTicketRequest>(arguments));
    } catch (const DataError& error) {
      // Covers a player's unreadable customData as well, which CheckedPlayers parses.
      throw BadTicket(error.what());
    }
  });
  context.router.ForPlayers(paths::kMatchTicketStatus, [this](const std::string& playerId, const Node& arguments) {
    Ticket* ticket = FindHeld(playerId, arguments);
    if (!ticket) return Node();
    // Renewed before Follow, which counts the abandoned time from it.
    ticket->polledAt = this->context.now();
    Follow(*ticket);
    return ToNode(ticket->assignment);
  });
  context.router.ForPlayers(paths::kDeleteMatchTicket, [this](const std::string& playerId, const Node& arguments) {
    // An unknown id is no failure, so a delete can be repeated. FindHeld has checked the holder,
    // and as he has one ticket at most, withdrawing by player removes that same one.
    if (FindHeld(playerId, arguments)) WithdrawTicketOf(playerId);
    return true;
  });
}

void Matchmaker::Tick() {
  // Tickets are followed first, so that one which has just timed out joins no match below.
  for (Ticket& ticket : tickets) Follow(ticket);
  const double forgotten = context.now() - configuration.ticketSeconds;
  // A finished ticket stays for ticketSeconds after its last poll, so that the holder can still
  // fetch the outcome.
  tickets.remove_if([&](const Ticket& ticket) { return !ticket.InProgress() && ticket.polledAt < forgotten; });
  for (const auto& [name, queue] : configuration.queues) MakeMatches(name, queue);
}

size_t Matchmaker::TicketsWaiting() const {
  return std::ranges::count_if(tickets, [](const Ticket& ticket) { return ticket.InProgress(); });
}

/// A new ticket replaces the player's old one, which a game that crashed could never delete.
MatchTicket Matchmaker::Create(const std::string& playerId, const MatchTicketRequest& request) {
  // Checked before anything changes: a refused request is not charged and leaves the old search
  // standing.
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
  // A custom ticket may bring as many as the whole battle holds. In other queues a ticket must fit
  // on one team, which MakeMatches and Launch rely on.
  if (request.players.empty() || std::ssize(request.players) > (queue->custom ? queue->players : queue->teamSize)) {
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
  // Only a partner who accepted the holder's party comes along: a friend's seat is never taken without his word.
  for (const RosterEntry& player : players) {
    if (!queue->custom && player.playerId != playerId && !friends.InPartyWith(playerId, player.playerId)) {
      throw Refusal::Forbidden("only a party mate may be taken along");
    }
  }
  std::vector<std::string> playerIds;
  for (const RosterEntry& player : players) playerIds.push_back(player.playerId);
  if (queue->custom && !lobbies.IsRosterOfHostedLobby(playerId, playerIds)) {
    throw Refusal::Forbidden(
        "a custom battle's ticket lists all the players of the lobby that its holder hosts, and no others");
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
  // A battle that listens goes on for the others, who may already have been sent there.
  if (!battle || battle->listening) return;
  servers.CallOff(battleId);
  for (Ticket& ticket : tickets) {
    // Without a battle the ticket can be matched again, from its old place in the list.
    if (ticket.battleId == battleId) ticket.battleId.clear();
  }
}

void Matchmaker::Follow(Ticket& ticket) const {
  if (ticket.Waiting()) {
    // Whichever comes first: with ticketSeconds 600 and abandonedSeconds 30, a ticket created at 0
    // and last polled at 100 times out after 130.
    const double deadline =
        std::min(ticket.createdAt + configuration.ticketSeconds, ticket.polledAt + configuration.abandonedSeconds);
    if (context.now() > deadline) ticket.assignment.status = MatchStatus::Timeout;
  } else if (!ticket.battleId.empty()) {
    const Battle* battle = servers.Find(ticket.battleId);
    // A launch that failed ends here too, since BattleServers::Launch returns an id either way.
    if (!battle) {
      ticket.assignment = {MatchStatus::Failed};
    } else if (battle->listening) {
      ticket.assignment = {MatchStatus::Found, battle->address, battle->launch.port};
    }
  }
}

/// Fills the teams of one match in the tickets' order, each ticket on one team; one that fits on none waits for the
/// next match.
void Matchmaker::MakeMatches(const std::string& queueName, const QueueConfiguration& queue) {
  // In a custom queue each ticket is a match of its own, so there is one team and the seats are
  // not looked at.
  const size_t teams = queue.custom ? 1 : static_cast<size_t>(queue.players / queue.teamSize);
  const size_t seats = queue.custom ? 1 : static_cast<size_t>(queue.teamSize);
  std::vector<std::vector<Ticket*>> match(teams);
  std::vector<size_t> taken(teams, 0);
  size_t placed = 0;
  for (Ticket& ticket : tickets) {
    if (!ticket.Waiting() || ticket.queueName != queueName) continue;
    ticket.assignment.waitingForServer = false;
    const auto playing = [&](const RosterEntry& player) { return servers.HasBattleOf(player.playerId); };
    if (std::ranges::any_of(ticket.players, playing)) continue;
    // With two teams of 2 and tickets of 1, 2, 2 and 1 players, the first goes to team 0 and the
    // second to team 1, the third fits on neither, and the fourth fills team 0 and starts the
    // match. The third is not tried again before the next call.
    const auto team = std::ranges::find_if(taken, [&](size_t used) { return used + ticket.players.size() <= seats; });
    if (!queue.custom && team == taken.end()) continue;
    const size_t index = queue.custom ? 0 : static_cast<size_t>(team - taken.begin());
    match[index].push_back(&ticket);
    taken[index] += ticket.players.size();
    placed += ticket.players.size();
    if (!queue.custom && placed < static_cast<size_t>(queue.players)) continue;
    if (servers.HasRoom()) {
      Launch(match, queue);
    } else {
      // The group itself is not kept: its tickets go on waiting, and the next call groups them
      // anew.
      for (const std::vector<Ticket*>& matched : match) {
        for (Ticket* waiting : matched) waiting->assignment.waitingForServer = true;
      }
    }
    match.assign(teams, {});
    taken.assign(teams, 0);
    placed = 0;
  }
}

void Matchmaker::Launch(const std::vector<std::vector<Ticket*>>& match, const QueueConfiguration& queue) {
  std::vector<RosterEntry> roster;
  for (size_t team = 0; team < match.size(); ++team) {
    for (const Ticket* ticket : match[team]) {
      // A copy, so that the ticket keeps its players for another match if this battle is called
      // off. Custom players are numbered by their place in the roster: 0, 1, 2.
      for (RosterEntry player : ticket->players) {
        // A custom battle's players bring their teams to the battle themselves.
        player.team = static_cast<uint8_t>(queue.custom ? roster.size() : team);
        roster.push_back(std::move(player));
      }
    }
  }
  // The first team is never empty, because the first ticket placed always fits on team 0.
  const Ticket& first = *match.front().front();
  // Only custom battles name a host, and by that IssueTicket knows which may be watched.
  const std::string battleId = servers.Launch(first.queueName, std::move(roster), queue.custom ? first.holderId : "");
  for (const std::vector<Ticket*>& team : match) {
    for (Ticket* ticket : team) ticket->battleId = battleId;
  }
}

}  // namespace varnokast
