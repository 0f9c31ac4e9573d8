/*
 * Keeps the list of running battles and takes each from launch to removal. Launch adds an entry
 * with its server process, the server's own report to MarkListening sets it listening, and Tick
 * relaunches or drops those whose server has ended or whose time is up. Removing an entry destroys
 * its process object, which ends the server unless LeaveRunning was called first. IssueTicket
 * signs admission only to battles that listen.
 */
#include "services/matchmaking/battle_servers.h"

#include "platform/base/log.h"
#include "platform/online/protocol/paths.h"
#include "platform/online/trust/battle_ticket.h"

namespace varnokast {
namespace {

// Counts the first launch too, as Battle::launches starts at 1: a server that ends before it
// listens is started again at 1 and at 2, and the battle is dropped when the third has ended.
constexpr int kLaunchesAllowed = 3;

}  // namespace

BattleServers::BattleServers(const ServiceContext& context, const Accounts& accounts, BattleLauncher& launcher)
    : context(context), configuration(context.configuration.matchmaking), accounts(accounts), launcher(launcher) {
  // The handlers hold a bare this, so the object must stay alive while the router can call them.
  // The battle's id comes from the credential, not from the arguments, so a server reports only
  // for itself.
  context.router.ForBattleServers(
      paths::kBattleListening, [this](const BattleCredential& battle, const Node& arguments) {
        const std::optional<uint16_t> port =
            arguments.Has("port") ? std::optional(Argument<uint16_t>(arguments, "port")) : std::nullopt;
        MarkListening(battle.battleId, Argument<std::string>(arguments, "address"), port);
        return true;
      });
  context.router.ForPlayers(paths::kBattleTicket, [this](const std::string& playerId, const Node& arguments) {
    return IssueTicket(playerId, Argument<std::string>(arguments, "address"), Argument<uint16_t>(arguments, "port"));
  });
  for (LeftBattle& left : launcher.TakeOver()) {
    Log("Battle {} on port {} goes on, launched before this start", left.launch.battleId, left.launch.port);
    // Set listening even if no address was left, so Tick allows it the full battleSeconds from now
    // and never relaunches it. The configured address serves until the server reports another.
    battles.push_back({.launch = std::move(left.launch),
                       .launchedAt = context.now(),
                       .listening = true,
                       .address = left.address.empty() ? configuration.address : left.address,
                       .process = std::move(left.process)});
  }
}

bool BattleServers::HasRoom() const {
  // Both ends of the range count: ports 7000 to 7009 give 10, so even with maxBattles at 50 there
  // is room for 10 battles.
  const size_t ports = configuration.lastPort - configuration.firstPort + 1;
  return battles.size() < std::min<size_t>(configuration.maxBattles, ports);
}

std::string BattleServers::Launch(const std::string& queueName, std::vector<RosterEntry> roster,
                                  std::string hostPlayerId) {
  BattleCredential credential{.battleId = RandomHex(8), .queueName = queueName};
  for (const RosterEntry& entry : roster) credential.playerIds.push_back(entry.playerId);
  try {
    const BattleLaunch launch{.configuration = configuration.queues.at(queueName).battle,
                              .battleId = credential.battleId,
                              .port = TakeFreePort(),
                              .roster = std::move(roster),
                              .hostPlayerId = std::move(hostPlayerId),
                              .servicesUrl = configuration.servicesUrl,
                              .credential = context.tokens.IssueCredential(credential, configuration.battleSeconds),
                              .ticketKey = context.tokens.TicketKey().PublicKey()};
    // The launcher runs before the entry joins the list, so a throw leaves no half-started battle
    // behind. The id is returned all the same; Find gives null for it, which Matchmaker::Follow
    // reports as Failed.
    battles.push_back({.launch = launch, .launchedAt = context.now(), .process = launcher.Launch(launch)});
    Log("Battle {} of {} launched on port {}", launch.battleId, queueName, launch.port);
  } catch (const std::exception& error) {
    LogError("Battle {} could not be launched: {}", credential.battleId, error.what());
  }
  return credential.battleId;
}

void BattleServers::CallOff(const std::string& battleId) {
  battles.remove_if([&](const Battle& battle) { return battle.launch.battleId == battleId; });
}

const Battle* BattleServers::Find(const std::string& battleId) const {
  const auto found =
      std::ranges::find_if(battles, [&](const Battle& battle) { return battle.launch.battleId == battleId; });
  return found == battles.end() ? nullptr : &*found;
}

bool BattleServers::HasBattleOf(const std::string& playerId) const {
  return std::ranges::any_of(battles, [&](const Battle& battle) {
    return battle.launch.Find(playerId) || battle.launch.hostPlayerId == playerId;
  });
}

void BattleServers::Tick() {
  for (auto battle = battles.begin(); battle != battles.end();) {
    const bool ended = !battle->process || battle->process->HasEnded();
    // Both limits run from launchedAt, which a relaunch renews but the report of listening does
    // not. With launchSeconds at 20, a server that runs on in silence is dropped after 20 seconds,
    // not relaunched.
    const double allowed = battle->listening ? configuration.battleSeconds : configuration.launchSeconds;
    if (!ended && context.now() < battle->launchedAt + allowed) {
      ++battle;
    } else if (ended && !battle->listening && battle->launches < kLaunchesAllowed) {
      Relaunch(*battle++);
    } else {
      // Said once what the battle left is gone, so that whoever reads the log finds the folder as it says.
      const std::string battleId = battle->launch.battleId;
      const bool listened = battle->listening;
      battle = battles.erase(battle);
      if (listened) {
        Log("Battle {} is over", battleId);
      } else {
        LogError("Battle {} failed: its server never listened", battleId);
      }
    }
  }
}

void BattleServers::EndAll() {
  for (const Battle& battle : battles) Log("Battle {} is ended by the stop, with no result", battle.launch.battleId);
  battles.clear();
}

void BattleServers::LeaveAll() {
  for (Battle& battle : battles) {
    // Must come before the clear, which would otherwise end the servers. An empty address stands
    // for a server that has not reported yet.
    if (battle.process) battle.process->LeaveRunning(battle.listening ? battle.address : "", battle.launch.port);
    Log("Battle {} is left running, for the next start to take over", battle.launch.battleId);
  }
  battles.clear();
}

/// Another program may take the port between our look and the server's start, so a server that gives up before it
/// listens is given another.
void BattleServers::Relaunch(Battle& battle) {
  try {
    // Only the port changes, so the battle keeps its id, roster and credential. Its old port is
    // still in the list here, so TakeFreePort passes over it.
    battle.launch.port = TakeFreePort();
    battle.process.reset();  // and its start file with it, which the new one writes again
    battle.process = launcher.Launch(battle.launch);
    battle.launchedAt = context.now();
    ++battle.launches;
    Log("Battle {} launched again on port {}", battle.launch.battleId, battle.launch.port);
  } catch (const std::exception& error) {
    // Uses up the remaining attempts, so that the next Tick drops the battle instead of trying
    // again.
    battle.launches = kLaunchesAllowed;
    LogError("Battle {} could not be launched again: {}", battle.launch.battleId, error.what());
  }
}

/// Goes round the range, so that a late packet for one battle is unlikely to meet the next.
uint16_t BattleServers::TakeFreePort() {
  const uint32_t ports = configuration.lastPort - configuration.firstPort + 1;
  for (uint32_t attempt = 0; attempt < ports; ++attempt) {
    // With firstPort 7000, 3 ports and portsTried at 7, the search goes to 7001, 7002 and then
    // 7000.
    const auto port = static_cast<uint16_t>(configuration.firstPort + portsTried++ % ports);
    // The list is asked as well, because a server just launched may not have bound its port yet.
    const bool ours = std::ranges::any_of(battles, [&](const Battle& battle) { return battle.launch.port == port; });
    if (!ours && launcher.PortIsFree(port)) return port;
  }
  throw std::runtime_error("no port of the range is free");
}

void BattleServers::MarkListening(const std::string& battleId, const std::string& address,
                                  std::optional<uint16_t> port) {
  constexpr size_t kLongestHostName = 253;
  if (address.size() > kLongestHostName) throw Refusal::BadRequest("that is no address");
  // An absent port passes, since an empty optional does not equal 0, and the launch port then
  // stays.
  if (port == 0) throw Refusal::BadRequest("that is no port");
  for (Battle& battle : battles) {
    if (battle.launch.battleId != battleId) continue;
    battle.address = address.empty() ? configuration.address : address;
    // One that runs elsewhere may listen on a port of that machine's choosing.
    if (port) battle.launch.port = *port;
    battle.listening = true;
    Log("Battle {} listens at {}:{}", battleId, battle.address, battle.launch.port);
    return;
  }
  throw Refusal::NotFound("that battle was called off");
}

std::string BattleServers::IssueTicket(const std::string& playerId, const std::string& address, uint16_t port) const {
  const auto battle = std::ranges::find_if(battles, [&](const Battle& running) {
    return running.listening && running.address == address && running.launch.port == port;
  });
  if (battle == battles.end()) throw Refusal::NotFound("no battle is running there");
  // Whoever is not on the roster comes as a spectator, even the host, and only a battle that has a
  // host admits one.
  const bool spectator = !battle->launch.Find(playerId);
  if (spectator && battle->launch.hostPlayerId.empty()) throw Refusal::Forbidden("only custom battles can be watched");
  const BattleTicket ticket{.battleId = battle->launch.battleId,
                            .playerId = playerId,
                            .playerName = accounts.NameOf(playerId),
                            .spectator = spectator,
                            .expiresAt = context.now() + configuration.admissionSeconds,
                            .serial = RandomHex(8)};
  return ticket.SignedBy(context.tokens.TicketKey());
}

}  // namespace varnokast
