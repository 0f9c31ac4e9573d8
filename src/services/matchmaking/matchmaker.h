#pragma once

#include <list>

#include "services/friends/friends.h"
#include "services/http/call_rate.h"
#include "services/lobbies/lobbies.h"
#include "services/matchmaking/battle_servers.h"

namespace varnokast {

/// Keeps the players' tickets and makes matches of them, first come first served. Tickets live in memory: a search
/// lasts a minute, and one that a restart loses is simply begun again. A player is in one battle at a time: a ticket
/// that lists him waits while a battle that he is on the roster of, or hosts, starts or runs.
///
/// A ticket on a queue of teams may list the holder's party mate, who accepted the party: they are put on one team,
/// and the battle server admits the mate as a player because he is on its roster. A custom battle's ticket lists its
/// lobby.
class Matchmaker {
 public:
  /// A custom battle's ticket is made by the host of a lobby and lists just the lobby's players.
  Matchmaker(const ServiceContext& context, const Accounts& accounts, const Friends& friends, BattleServers& servers,
             const Lobbies& lobbies);

  void Tick();
  /// Those that have found no battle yet, or wait for its server to listen.
  size_t TicketsWaiting() const;

 private:
  struct Ticket {
    std::string id;
    std::string holderId;
    std::string queueName;
    std::vector<RosterEntry> players;
    double createdAt = 0;
    double polledAt = 0;
    std::string battleId;  ///< empty until it is matched
    MatchAssignment assignment;

    bool InProgress() const { return assignment.status == MatchStatus::InProgress; }
    bool Waiting() const { return InProgress() && battleId.empty(); }
  };

  MatchTicket Create(const std::string& playerId, const MatchTicketRequest& request);
  std::vector<RosterEntry> CheckedPlayers(const std::string& playerId, const MatchTicketRequest& request) const;
  /// Null when there is no such ticket. Throws a Refusal for another player's.
  Ticket* FindHeld(const std::string& playerId, const Node& arguments);
  void WithdrawTicketOf(const std::string& playerId);
  void Follow(Ticket& ticket) const;
  void MakeMatches(const std::string& queueName, const QueueConfiguration& queue);
  /// Each ticket of a team is put on it.
  void Launch(const std::vector<std::vector<Ticket*>>& match, const QueueConfiguration& queue);

  ServiceContext context;
  const MatchmakingConfiguration& configuration;
  const Accounts& accounts;
  const Friends& friends;
  BattleServers& servers;
  const Lobbies& lobbies;
  /// Each search launches a battle server at once on the custom queue, so a burst of good tickets is refused.
  CallRate ticketRate{6, 2.0};
  std::list<Ticket> tickets;  ///< oldest first, at most one for each holder
};

}  // namespace varnokast
