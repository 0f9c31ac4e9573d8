#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>

#include "game/account/records/cloud_replies.h"
#include "platform/online/protocol/paths.h"
#include "support/rig.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

/// Reads one whole answer and tells whether it is a success.
bool ReadRecord(int connection, size_t recordSize) {
  std::string answer;
  std::array<char, 4096> chunk;
  while (answer.find("\r\n\r\n") == std::string::npos || answer.size() < answer.find("\r\n\r\n") + 4 + recordSize) {
    const ssize_t count = read(connection, chunk.data(), chunk.size());
    if (count <= 0) return false;
    answer.append(chunk.data(), count);
    if (answer.size() >= 12 && !answer.starts_with("HTTP/1.1 200")) return false;
  }
  return true;
}

/// 500 players, each with a stored record and a connection of their own, all asking at once.
void RecordReads(benchmark::State& state) {
  constexpr int kPlayers = 500;
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  const std::string path = paths::CloudModule(kVarnokastBackend, "GetPlayerCloudData");
  std::vector<std::pair<int, std::string>> players;
  size_t recordSize = 0;
  for (int index = 0; index < kPlayers; ++index) {
    const std::string token = services.SignIn(index);
    services.Post(paths::CloudModule(kVarnokastBackend, "SetPlayerNicknameChanged"),
                  R"({"argPlayerNickname": "Bench"})", token);
    recordSize = services.Post(path, "{}", token).body.size();
    players.emplace_back(
        ConnectToLoopback(services.Url()),
        fmt::format("POST {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: 2\r\n\r\n{{}}", path, token));
  }

  bool sound = true;
  const auto began = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (const auto& [connection, request] : players) sound &= write(connection, request.data(), request.size()) > 0;
    for (const auto& [connection, request] : players) sound &= ReadRecord(connection, recordSize);
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
  for (const auto& [connection, request] : players) close(connection);
  if (!sound) return state.SkipWithError("a read failed");
  state.counters["services_reads_per_s"] = static_cast<double>(state.iterations() * kPlayers) / spent.count();
}
BENCHMARK(RecordReads)->Name("services_reads_per_s")->Iterations(60);

}  // namespace
}  // namespace varnokast
