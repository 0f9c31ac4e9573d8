/*
 * Times a lobby query against services that hold 10,000 open lobbies. The setup signs in an
 * account for each lobby and creates it over HTTP, then makes one query whose checked reply is the
 * pattern for the timed ones. The result is the 99th percentile in milliseconds, without the
 * setup.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "platform/base/codec.h"
#include "platform/online/protocol/lobbies.h"
#include "platform/online/protocol/paths.h"
#include "support/rig.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

/// What a game writes of its player: a nickname, a team, a ready flag and the empire with its cosmetics.
LobbyData PlayerData(int index) {
  // Index 6 gives the nickname Jugador6 and team 2, as the teams repeat every four players.
  return {{"PlayerNickname", fmt::format("Jugador{}", index)},
          {"PlayerTeam", std::to_string(index % 4)},
          {"PlayerReadyStatus", "0"},
          {"PlayerEmpireSelected",
           R"({"empireIdSelectedToBattle":1,"wrapperEmpireCosmetics":{"empireCustomColor":"12AB34",)"
           R"("indexUnitSelectedAsCaptain":2,"unitCaptainLevelIndex":1,)"
           R"("dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId":{},)"
           R"("dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId":{}}})"}};
}

/// The lobby list that a player opens while 10,000 lobbies are open, each of its host, over HTTP to the real services.
void QueryAmongManyLobbies(benchmark::State& state) {
  constexpr int kLobbies = 10000;
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  std::string token;
  for (int index = 0; index < kLobbies; ++index) {
    // Overwritten in each round, so the queries below are made by the host of the last lobby.
    token = services.SignIn(index);
    const CreateLobbyRequest request{
        .name = fmt::format("Mesa {}", index),
        .playerData = PlayerData(index),
        .data = {{"BattleModeCustomServerData", R"({"serverFound":0,"serverIp":"","port":0})"}}};
    if (services.Post(paths::kCreateLobby, ToJson(request), token).status != 200) {
      return state.SkipWithError("a lobby could not be made");
    }
  }
  const std::string query = ToJson(LobbyQuery{.count = 20, .filters = {{"AvailableSlots", "GE", "0"}}});

  const HttpResponse first = services.Post(paths::kQueryLobbies, query, token);
  // This reply is parsed in full and must hold the 20 results asked for.
  if (first.status != 200 || ReadAs<LobbyQueryReply>(ParseJson(first.body)).results.size() != 20) {
    return state.SkipWithError("the query failed");
  }
  std::vector<double> spent;
  bool sound = true;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    // Only the length is compared with that of the checked reply, which keeps parsing out of the
    // timed span.
    sound &= services.Post(paths::kQueryLobbies, query, token).body.size() == first.body.size();
    spent.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
  }
  if (!sound) return state.SkipWithError("a query failed");
  std::ranges::sort(spent);
  // Of 1000 sorted times this takes the one at index 990.
  state.counters["lobby_query_ms"] = spent[spent.size() * 99 / 100];
}
BENCHMARK(QueryAmongManyLobbies)->Name("lobby_query_ms")->Iterations(1000);

}  // namespace
}  // namespace varnokast
