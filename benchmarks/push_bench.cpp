/*
 * Measures how quickly the services push an event to a friend, and how much memory they hold with
 * 2,000 streams open. ConnectedGames signs the games in, befriends them in pairs of neighbouring
 * indices and opens a raw socket stream for each. PushDelivery then lets a random game send a
 * message or a presence, and waits on the partner's stream for the number it carries. Bytes that
 * came but were not yet matched stay in the Game between waits.
 */
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>

#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/online/protocol/friends.h"
#include "platform/online/protocol/messages.h"
#include "platform/online/protocol/paths.h"
#include "support/rig.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

// Must be even: a partner is found by flipping the lowest bit of an index, and an odd count would
// leave the last game without one.
constexpr int kGames = 2000;
using SteadyClock = std::chrono::steady_clock;

/// The resident memory of a process now, from the kernel's own count.
double ResidentMebibytes(int process) {
  std::istringstream status(ReadFile(fmt::format("/proc/{}/status", process)).value_or(""));
  for (std::string line; std::getline(status, line);) {
    // The kernel counts in kB, and stod skips the blanks and stops at the unit: 51200 kB become
    // 50.
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  throw std::runtime_error("the services have no resident memory");
}

/// A signed-in game, as the services see it: its token and its stream, read straight from the socket.
struct Game {
  std::string id;
  std::string name;
  std::string token;
  int stream = -1;
  std::string unread;

  /// Waits until the stream has brought `text`, or fails after a while.
  bool Await(std::string_view text) {
    std::array<char, 8192> chunk;
    for (const auto deadline = SteadyClock::now() + std::chrono::seconds(5); unread.find(text) == std::string::npos;) {
      pollfd waiting{.fd = stream, .events = POLLIN};
      // The poll waits at most 100 ms at a time, so the deadline is looked at even when nothing
      // comes.
      if (SteadyClock::now() > deadline || poll(&waiting, 1, 100) < 0) return false;
      if (!(waiting.revents & POLLIN)) continue;
      const ssize_t count = read(stream, chunk.data(), chunk.size());
      if (count <= 0) return false;
      unread.append(chunk.data(), count);
    }
    // Keeps what follows the match, which may already hold part of the next event.
    unread.erase(0, unread.find(text) + text.size());
    return true;
  }
};

// Raises the soft limit to the hard one, which needs no privilege; the 2,000 streams would not fit
// under a soft limit of 1024.
void AllowManyDescriptors() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

/// 2,000 signed-in games, each a friend of one other, all with their stream open.
std::vector<Game> ConnectedGames(ServicesProcess& services) {
  AllowManyDescriptors();
  std::vector<Game> games(kGames);
  for (int index = 0; index < kGames; ++index) {
    Game& game = games[index];
    const HttpResponse answer = services.Post(
        paths::kSignInAnonymously, fmt::format(R"({{"secret": "{:040}", "createAccount": true}})", index + 7000));
    const SignInReply reply = FromJson<SignInReply>(answer.body).value();
    game.id = reply.playerId;
    game.token = reply.accessToken;
    game.name = FromJson<std::string>(services.Post(paths::kPlayerName, "{}", game.token).body).value();
  }
  // Games 0 and 1 add each other, then 2 and 3, and so on. They do so by name, so the pass above
  // must have fetched all names.
  for (int index = 0; index + 1 < kGames; index += 2) {
    for (const auto& [from, to] : {std::pair{index, index + 1}, std::pair{index + 1, index}}) {
      services.Post(paths::kAddFriend, ToJson(std::map<std::string, std::string>{{"name", games[to].name}}),
                    games[from].token);
    }
  }
  for (Game& game : games) {
    game.stream = ConnectToLoopback(services.Url());
    const std::string request =
        fmt::format("GET {} HTTP/1.1\r\nAuthorization: Bearer {}\r\n\r\n", paths::kPushStream, game.token);
    // A line that begins with a colon is a comment in an event stream; this one shows that the
    // stream is open before the next game connects.
    if (write(game.stream, request.data(), request.size()) < 0 || !game.Await(": open\n\n")) {
      throw std::runtime_error("a stream did not open");
    }
  }
  return games;
}

/// A friend's message or presence, from the call that the sender makes to the event that his friend reads.
void PushDelivery(benchmark::State& state) {
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  std::vector<Game> games = ConnectedGames(services);
  std::mt19937 random(7);
  std::vector<double> latencies;
  bool sound = true;
  for (auto _ : state) {
    const size_t sender = random() % kGames;
    Game& from = games[sender];
    // Game 6 has 7 as its partner, and 7 has 6.
    Game& to = games[sender ^ 1];
    const bool message = latencies.size() % 2 == 0;
    const auto began = SteadyClock::now();
    if (message) {
      services.Post(paths::kMessageFriend,
                    fmt::format(R"({{"playerId": "{}", "message": {{"messageType": 2, "message": "{}"}}}})", to.id,
                                latencies.size()),
                    from.token);
      // The closing quote in the pattern keeps number 12 from matching 120.
      sound &= to.Await(fmt::format("\"message\":\"{}\"", latencies.size()));
    } else {
      // Odd numbers come here, so 1 is Away, 3 is Online and 5 is Away again.
      const auto availability = latencies.size() % 4 == 1 ? "Away" : "Online";
      services.Post(paths::kSetPresence,
                    fmt::format(R"({{"presence": {{"availability": "{}", "activity": {{"Status": "{}"}}}}}})",
                                availability, latencies.size()),
                    from.token);
      sound &= to.Await(fmt::format("\"Status\":\"{}\"", latencies.size()));
    }
    latencies.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - began).count());
  }
  // Read while the streams are still open, since their memory is part of what is measured.
  const double idle = ResidentMebibytes(services.Process().Id());
  for (const Game& game : games) close(game.stream);
  if (!sound) return state.SkipWithError("an event did not arrive");
  std::ranges::sort(latencies);
  state.counters["push_delivery_p99_ms"] = latencies[latencies.size() * 99 / 100];
  state.counters["push_idle_mib"] = idle;
}
BENCHMARK(PushDelivery)->Name("push_delivery_p99_ms")->Iterations(2000)->UseRealTime();

}  // namespace
}  // namespace varnokast
