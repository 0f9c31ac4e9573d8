#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/online/protocol/messages.h"
#include "platform/online/protocol/paths.h"
#include "support/rig.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

/// From a custom ticket of a host alone at his table, which matches at once, to Found. Beside the real server's start
/// that holds up to 50 ms in which the matchmaker has not yet looked at the ticket.
void BattleServerStart(benchmark::State& state) {
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  std::chrono::duration<double, std::milli> spent{};
  int hosts = 0;
  for (auto _ : state) {
    // A host of his own each time, since a player holds one battle at a time, and the last still waits for its players.
    const std::string proof = fmt::format(R"({{"secret": "{:040}", "createAccount": true}})", hosts++);
    const SignInReply host = FromJson<SignInReply>(services.Post(paths::kSignInAnonymously, proof).body).value();
    services.OpenLobbyAlone(host.accessToken);
    const std::string request =
        ToJson(MatchTicketRequest{.players = {{host.playerId}}, .queueName = "QueueBattleCustom"});
    const auto began = std::chrono::steady_clock::now();
    const std::string ticket = services.Post(paths::kCreateMatchTicket, request, host.accessToken).body;
    MatchAssignment assignment;
    while (assignment.status == MatchStatus::InProgress) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      assignment =
          FromJson<MatchAssignment>(services.Post(paths::kMatchTicketStatus, ticket, host.accessToken).body).value();
    }
    spent += std::chrono::steady_clock::now() - began;
    if (assignment.status != MatchStatus::Found) {
      state.SkipWithError("the battle server did not start");
      break;
    }
  }
  // Stopping them cleanly ends the servers that they launched.
  services.Process().Signal(SIGTERM);
  services.Process().Wait();
  state.counters["server_ready_ms"] = spent.count() / static_cast<double>(state.iterations());
}
BENCHMARK(BattleServerStart)->Name("server_ready_ms")->Iterations(5);

}  // namespace
}  // namespace varnokast
