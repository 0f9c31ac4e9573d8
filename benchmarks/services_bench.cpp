/*
 * Puts load on the real services over raw keep-alive sockets and reports rates and delays. In the
 * first benchmark Readers send their requests together and collect the answers, round after round,
 * while Writers on another thread answer each reply with the next save until a shared flag stops
 * them. In the second, 500 players buy the same item at once, and the next item waits until the
 * answers have been read. Answers are framed by hand, by a known record size or by Content-Length.
 */
#include <benchmark/benchmark.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "game/account/records/cloud_replies.h"
#include "platform/online/protocol/paths.h"
#include "support/rig.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Reads one whole answer and tells whether it is a success.
bool ReadRecord(int connection, size_t recordSize) {
  std::string answer;
  std::array<char, 4096> chunk;
  // An answer can come in pieces. It is whole once the blank line, its 4 bytes and the record are
  // there: with the blank line at 150 and a record of 1000 bytes, at 1154.
  while (answer.find("\r\n\r\n") == std::string::npos || answer.size() < answer.find("\r\n\r\n") + 4 + recordSize) {
    const ssize_t count = read(connection, chunk.data(), chunk.size());
    if (count <= 0) return false;
    answer.append(chunk.data(), count);
    // A refusal may be shorter than the record, and waiting for the full size would then block.
    // The first 12 bytes are enough to tell.
    if (answer.size() >= 12 && !answer.starts_with("HTTP/1.1 200")) return false;
  }
  return true;
}

// HTTP/1.1 keeps the connection open unless told otherwise, so the same text can be sent on it
// again in each round.
std::string Request(const std::string& path, const std::string& token, const std::string& body) {
  return fmt::format("POST {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", path, token,
                     body.size(), body);
}

/// Players who each hold a keep-alive connection and ask for their record, all at once, round after round.
class Readers {
 public:
  Readers(ServicesProcess& services, int count) {
    const std::string path = paths::CloudModule(kVarnokastBackend, "GetPlayerCloudData");
    for (int index = 0; index < count; ++index) {
      const std::string token = services.SignIn(index);
      services.Post(paths::CloudModule(kVarnokastBackend, "SetPlayerNicknameChanged"),
                    R"({"argPlayerNickname": "Bench"})", token);
      // Taken after the nickname is set and overwritten for each player, so Round relies on the
      // records of all players being equally long.
      recordSize = services.Post(path, "{}", token).body.size();
      players.emplace_back(ConnectToLoopback(services.Url()), Request(path, token, "{}"));
    }
  }
  ~Readers() {
    for (const auto& [connection, request] : players) close(connection);
  }

  /// False if an answer was no success.
  bool Round() {
    bool sound = true;
    // All requests go out before the first answer is read, which puts the whole round before the
    // services at once.
    for (const auto& [connection, request] : players) sound &= write(connection, request.data(), request.size()) > 0;
    for (const auto& [connection, request] : players) sound &= ReadRecord(connection, recordSize);
    return sound;
  }
  size_t Count() const { return players.size(); }

 private:
  std::vector<std::pair<int, std::string>> players;
  size_t recordSize = 0;
};

/// Players who each hold a connection and save a change of their record, the next as soon as the last is answered.
class Writers {
 public:
  Writers(ServicesProcess& services, int count, int firstAccount) {
    const std::string path = paths::CloudModule(kVarnokastBackend, "SavePlayerCloudData");
    for (int index = 0; index < count; ++index) {
      // The accounts follow those of the readers, 500 to 699 in this benchmark, so the saves leave
      // alone the records whose size Readers count on.
      const std::string token = services.SignIn(firstAccount + index);
      connections.push_back({.descriptor = ConnectToLoopback(services.Url()), .token = token, .path = path});
    }
  }
  ~Writers() {
    for (const Connection& connection : connections) close(connection.descriptor);
  }

  /// Until `stop`, and false if an answer was no success.
  bool Run(const std::atomic<bool>& stop) {
    // One save per connection starts the chain; after that each whole answer sends the next, so a
    // connection has one save in flight at a time.
    for (Connection& connection : connections) Send(connection);
    std::vector<pollfd> polled;
    // Kept in the order of the connections, as one index serves both below.
    for (const Connection& connection : connections) polled.push_back({connection.descriptor, POLLIN, 0});
    std::array<char, 4096> chunk;
    bool sound = true;
    while (!stop && sound) {
      // The time limit lets the loop see `stop` within about 100 ms even when no answer comes.
      if (poll(polled.data(), polled.size(), 100) < 0) return false;
      for (size_t index = 0; index < polled.size(); ++index) {
        if (!(polled[index].revents & POLLIN)) continue;
        Connection& connection = connections[index];
        const ssize_t count = read(connection.descriptor, chunk.data(), chunk.size());
        if (count <= 0) return false;
        connection.answer.append(chunk.data(), count);
        const size_t head = connection.answer.find("\r\n\r\n");
        const size_t length = connection.answer.find("Content-Length: ");
        if (head == std::string::npos || length == std::string::npos) continue;
        // 16 is the length of the field's name with its colon and blank. With the blank line at
        // 120 and a length of 30, the answer is whole at 154 bytes.
        if (connection.answer.size() < head + 4 + std::stoul(connection.answer.substr(length + 16))) continue;
        sound &= connection.answer.starts_with("HTTP/1.1 200");
        latencies.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - connection.sent).count());
        Send(connection);
      }
    }
    return sound;
  }

  /// Milliseconds from the sending of a write to its answer, in the order of the answers.
  std::vector<double> latencies;

 private:
  struct Connection {
    int descriptor;
    std::string token;
    std::string path;
    int saves = 0;
    SteadyClock::time_point sent;
    std::string answer;
  };

  static void Send(Connection& connection) {
    // The counter makes each save differ from the one before, from 000001 on. The remainder keeps
    // it to six hexadecimal digits, so ffffff is followed by 000000.
    const std::string body =
        fmt::format(R"({{"argWrapperEmpireCustomColorPendingToSave": {{"colorHexagesimalCode": "{:06x}"}}}})",
                    ++connection.saves % 0x1000000);
    const std::string request = Request(connection.path, connection.token, body);
    connection.answer.clear();
    connection.sent = SteadyClock::now();
    // After a short write, whatever is read is appended to this mark and cannot begin with
    // HTTP/1.1 200, so Run reports a failure.
    if (write(connection.descriptor, request.data(), request.size()) != std::ssize(request)) connection.answer = "!";
  }

  std::vector<Connection> connections;
};

// Works on a copy, since nth_element reorders the values. For 1000 values and 0.99 the rank is
// 989.01, cut to 989, with no blending of neighbours. No values give 0.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  const auto rank = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(rank));
  return values[rank];
}

/// 500 players read their records as fast as the services answer them, while 200 others save changes of theirs.
void RecordReadsAndWrites(benchmark::State& state) {
  constexpr int kReaders = 500;
  constexpr int kWriters = 200;
  constexpr auto kSpan = std::chrono::seconds(4);
  const TemporaryFolder folder;
  // Declared before the readers and writers, so that their sockets close before the services go.
  ServicesProcess services(folder.Path());
  Readers readers(services, kReaders);
  Writers writers(services, kWriters, kReaders);

  for (auto _ : state) {
    std::atomic<bool> stop = false;
    // A plain bool will do, as it is read only after the join; the same holds for the latencies.
    bool writesSound = true;
    std::jthread writing([&] { writesSound = writers.Run(stop); });
    bool readsSound = true;
    int64_t rounds = 0;
    const auto began = SteadyClock::now();
    while (SteadyClock::now() - began < kSpan && readsSound) readsSound = readers.Round(), ++rounds;
    // The last round runs past the span, so the rates divide by the time really spent: 41 rounds
    // of 500 in 4.1 s are 5000 reads a second.
    const std::chrono::duration<double> spent = SteadyClock::now() - began;
    stop = true;
    writing.join();
    if (!readsSound || !writesSound) return state.SkipWithError("a call failed");
    const auto& latencies = writers.latencies;
    state.counters["services_reads_per_s"] = static_cast<double>(rounds * readers.Count()) / spent.count();
    state.counters["services_writes_per_s"] = static_cast<double>(latencies.size()) / spent.count();
    state.counters["services_write_p99_ms"] = Percentile(latencies, 0.99);
    state.counters["services_write_worst_ms"] = *std::ranges::max_element(latencies);
  }
}
// The latencies are not cleared between iterations, so a second one would count the writes of the
// first again.
BENCHMARK(RecordReadsAndWrites)->Name("services_reads_and_writes")->Iterations(1)->UseRealTime();

/// Reads one whole answer, whatever its length, and gives its body; empty when it is no success.
std::string ReadAnswer(int connection) {
  std::string answer;
  std::array<char, 4096> chunk;
  size_t head = std::string::npos;
  size_t length = 0;
  while (head == std::string::npos || answer.size() < head + 4 + length) {
    const ssize_t count = read(connection, chunk.data(), chunk.size());
    if (count <= 0) return {};
    answer.append(chunk.data(), count);
    if (head == std::string::npos && (head = answer.find("\r\n\r\n")) != std::string::npos) {
      const size_t field = answer.find("Content-Length: ");
      // A match behind the head would be text of the body, not the field.
      if (field == std::string::npos || field > head) return {};
      length = std::stoul(answer.substr(field + 16));
    }
  }
  return answer.starts_with("HTTP/1.1 200") ? answer.substr(head + 4, length) : std::string();
}

/// 500 players, each with a connection of their own, buying the six items for sale in the two trees, all at once
/// item after item. Each purchase checks, debits and stores in one durable transaction.
void Purchases(benchmark::State& state) {
  constexpr int kPlayers = 500;
  // The items for sale: three in each empire's tree, each needing the one before.
  constexpr std::array<std::pair<int, int>, 6> kItems{{{0, 21}, {0, 22}, {0, 23}, {1, 25}, {1, 26}, {1, 27}}};
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path(), {}, "developerGrant: {allowed: true, softCurrency: 2000, hardCurrency: 0}");
  const std::string path = paths::CloudScript("BuyTechTreeItemIdWithSoftCurrency");
  std::vector<std::pair<int, std::string>> players;
  for (int index = 0; index < kPlayers; ++index) {
    const std::string token = services.SignIn(index);
    services.Post(paths::CloudScript("AddSoftHardCurrencysToPlayerForTest"), "{}", token);
    players.emplace_back(ConnectToLoopback(services.Url()), token);
  }

  int64_t bought = 0;
  const auto began = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // An item is asked for only after the answers to the one before it have been read, as it
    // depends on that purchase.
    for (const auto& [empire, item] : kItems) {
      const std::string body = fmt::format(R"({{"argEmpireId": {}, "argTechTreeItemId": {}}})", empire, item);
      for (const auto& [connection, token] : players) {
        const std::string request =
            fmt::format("POST {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", path, token,
                        body.size(), body);
        if (write(connection, request.data(), request.size()) <= 0) return state.SkipWithError("a write failed");
      }
      for (const auto& [connection, token] : players) {
        bought += ReadAnswer(connection).find("GoodBuy") != std::string::npos;
      }
    }
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
  // Closed before the check, so that a refused purchase leaves no socket open either.
  for (const auto& [connection, token] : players) close(connection);
  // 500 players times 6 items make 3000, a total that holds for a single iteration.
  if (bought != static_cast<int64_t>(kPlayers * kItems.size())) return state.SkipWithError("a purchase was refused");
  state.counters["purchases_per_s"] = static_cast<double>(bought) / spent.count();
}
BENCHMARK(Purchases)->Name("purchases_per_s")->Iterations(1);

}  // namespace
}  // namespace varnokast
