#include <benchmark/benchmark.h>
#include <fmt/ranges.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>
#include <thread>

#include "game/account/records/cloud_replies.h"
#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/scenes_loader.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/map/so_nature_map_data.h"
#include "platform/base/files.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/hosted_services.h"
#include "platform/online/client/matchmaking.h"
#include "platform/online/web/web.h"
#include "support/armies.h"
#include "support/pictures.h"
#include "support/services_process.h"
#include "support/simulated_network.h"

namespace varnokast {
namespace {

namespace fs = std::filesystem;

constexpr int kHealth = 30000;

/// Six melee units to four ranged ones, the melee ones first.
const char* KindInTheArmy(int index, int unitsEach) {
  const std::array melee{"swordsman", "spearman"}, ranged{"archer", "skirmisher"};
  return index < unitsEach * 6 / 10 ? melee[index % 2] : ranged[index % 2];
}

/// Four players on the open arena, each with an army of six melee units to four ranged ones that comes from beside its
/// town centre. Their health is raised so that all of them live through the fight.
struct Fight {
  static constexpr Vec2 kMiddle{80, 80};
  static constexpr const char* kArena = "world/maps/arena";

  TestBattle battle;
  std::vector<Ref<Unit>> units;

  Fight(int unitsEach, bool graphics)
      : battle({.mode = BattleMode::BattleCustom, .empires = {0, 1, 0, 1}, .map = kArena, .graphics = graphics}) {
    battle.Run(1);
    battle.Server();
    const SONatureMapData& map = Content::Current().Load<SONatureMapData>(kArena);
    for (uint8_t seat = 0; seat < 4; ++seat) {
      const Vec2 town = map.listPositionsTownCenters.at(seat);
      const Vec2 forward = Normalized(kMiddle - town), across(-forward.y, forward.x);
      for (int index = 0; index < unitsEach; ++index) {
        // Ten abreast, the ranged ones behind.
        const Vec2 place = town + forward * (22.0f - 1.4f * static_cast<float>(index / 10)) +
                           across * 1.4f * static_cast<float>(index % 10 - 5);
        const Ref<Unit> unit = SpawnUnit(KindInTheArmy(index, unitsEach), seat, place);
        HealthPointsComponent& health = unit->RefHealthPointsComponent();
        health.SetHealthPointsMax(kHealth);
        health.SetHealthPoints(kHealth);
        units.push_back(unit);
      }
    }
    battle.Run(1);
    for (const Ref<Unit>& unit : units) unit->RpcSetPositionToMoveAttacking(kMiddle);
  }

  size_t Alive() const {
    return static_cast<size_t>(std::ranges::count_if(units, [](const Ref<Unit>& unit) { return bool(unit); }));
  }
  /// Of those alive, the ones that have been hit. Only the front ranks reach the enemy in the crush at the middle.
  size_t Hurt() const {
    return static_cast<size_t>(std::ranges::count_if(units, [](const Ref<Unit>& unit) {
      return unit && HealthOf(unit) < unit->RefHealthPointsComponent().HealthPointsMax();
    }));
  }
};

struct ServerFigures {
  double cpuMsPerSecond = 0;
  double frameP99Ms = 0;
  double worstKibPerSecond = 0;
  size_t alive = 0;
  size_t hurt = 0;
};

/// The server's processor time, frame by frame, and the bytes that each phone's link carries, second by second.
ServerFigures FightOnTheServer(int unitsEach, int seconds) {
  Fight fight(unitsEach, false);
  TestBattle& battle = fight.battle;
  const Runtime& server = battle.Server();
  std::vector<double> frames;
  battle.onStepped = [&](const Runtime& runtime, double processor, double) {
    if (&runtime == &server) frames.push_back(processor);
  };
  SimulatedNetwork& network = battle.Shared<SimulatedNetwork>();
  ServerFigures figures;
  for (int second = 0; second < seconds; ++second) {
    std::vector<size_t> before;
    for (size_t phone = 0; phone < battle.Phones(); ++phone) before.push_back(network.LineAt(phone).bytesToClient);
    battle.Run(1);
    for (size_t phone = 0; phone < battle.Phones(); ++phone) {
      const double kib = static_cast<double>(network.LineAt(phone).bytesToClient - before[phone]) / 1024;
      figures.worstKibPerSecond = std::max(figures.worstKibPerSecond, kib);
    }
  }
  battle.onStepped = nullptr;
  battle.Server();
  figures.alive = fight.Alive();
  figures.hurt = fight.Hurt();
  figures.cpuMsPerSecond = 1000 * std::accumulate(frames.begin(), frames.end(), 0.0) / seconds;
  std::ranges::sort(frames);
  figures.frameP99Ms = 1000 * frames.at(frames.size() * 99 / 100);
  return figures;
}

void ServerInTheFight(benchmark::State& state) {
  ServerFigures figures;
  for (auto _ : state) figures = FightOnTheServer(100, 60);
  if (figures.alive != 400) return state.SkipWithError(fmt::format("only {} of 400 lived", figures.alive).c_str());
  if (figures.hurt < 40) return state.SkipWithError(fmt::format("only {} of 400 fought", figures.hurt).c_str());
  state.counters["fight_cpu_ms_per_s"] = figures.cpuMsPerSecond;
  state.counters["fight_frame_p99_ms"] = figures.frameP99Ms;
  state.counters["fight_kib_per_s"] = figures.worstKibPerSecond;
}
BENCHMARK(ServerInTheFight)->Name("fight_cpu_ms_per_s,fight_frame_p99_ms,fight_kib_per_s")->Iterations(1);

/// The same fight with a quarter of the units.
void GrowthOfTheFight(benchmark::State& state) {
  double small = 0, large = 0;
  for (auto _ : state) {
    small = FightOnTheServer(25, 60).cpuMsPerSecond;
    large = FightOnTheServer(100, 60).cpuMsPerSecond;
  }
  state.counters["fight_growth"] = large / small;
}
BENCHMARK(GrowthOfTheFight)->Name("fight_growth")->Iterations(1);

/// The first phone draws the joined fight at the middle, every frame read back. Its processor time is that of its
/// own thread less what that thread spends inside the graphics driver's calls; the rasteriser's threads are left out.
void PhoneWatchingTheFight(benchmark::State& state) {
  Fight fight(100, true);
  TestBattle& battle = fight.battle;
  battle.Run(25);
  battle.Phone(0);
  CameraMovement::Instance->SetCameraPositionInmediatly(FromXZ(Fight::kMiddle));
  Screenshot(battle, "fight");
  const Runtime& phone = battle.Phone(0);
  double processor = 0, driver = 0, wall = 0;
  double driverSoFar = Graphics::DriverSeconds();
  battle.onStepped = [&](const Runtime& runtime, double spent, double passed) {
    // The runtimes step one after another on this thread, so what the driver took since the last one is this one's.
    const double inDriver = Graphics::DriverSeconds() - std::exchange(driverSoFar, Graphics::DriverSeconds());
    if (&runtime != &phone) return;
    processor += spent - inDriver;
    driver += inDriver;
    wall += passed;
  };
  int pictures = 0;
  for (auto _ : state) {
    Screenshot(battle);
    ++pictures;
  }
  battle.onStepped = nullptr;
  state.counters["client_cpu_ms"] = 1000 * processor / pictures;
  state.counters["client_driver_ms"] = 1000 * driver / pictures;
  state.counters["client_fps"] = pictures / wall;
  state.counters["client_draw_calls"] = Graphics::Find()->DrawCalls();
}
BENCHMARK(PhoneWatchingTheFight)->Name("client_cpu_ms,client_driver_ms,client_fps,client_draw_calls")->Iterations(90);

constexpr int kPlayers = 4;
constexpr int kUnitsEach = 100;

/// Throws unless the pattern is found, so that a change to the shipped file cannot quietly stage another fight.
std::string Rewritten(const std::string& text, const std::string& pattern, const std::string& replacement) {
  const std::regex expression(pattern);
  if (!std::regex_search(text, expression)) throw std::runtime_error("nothing matches " + pattern);
  return std::regex_replace(text, expression, replacement);
}

/// The royale's armies made those of the fight: six melee units to four ranged ones, at the first level.
std::string FightRoyale(const std::string& shipped) {
  std::vector<std::string> kinds;
  for (int index = 0; index < kUnitsEach; ++index) {
    kinds.push_back(fmt::format("units/types/{}", KindInTheArmy(index, kUnitsEach)));
  }
  const std::string armies = Rewritten(shipped, R"(arraySoUnitType:\s*\[[^\]]*\])",
                                       fmt::format("arraySoUnitType: [{}]", fmt::join(kinds, ", ")));
  return Rewritten(armies, R"(initUnitLevel: \d+)", "initUnitLevel: 0");
}

/// The shipped programs, in a folder of their own beside content that is the shipped content but for the royale,
/// which gives each player the fight's army, and those four kinds, whose health is raised so that all of them live.
/// A battle server that the services launch from here is the real one, and so are the services.
class StagedPrograms {
 public:
  StagedPrograms() {
    const fs::path from = ProgramFolder(), to = folder.Path();
    for (const char* program : {"varnokast", "varnokast-services"}) {
      std::error_code failed;
      fs::create_hard_link(from / program, to / program, failed);
      if (failed) fs::copy_file(from / program, to / program);
    }
    fs::create_directory_symlink(fs::canonical(from / "pictures"), to / "pictures");

    std::map<std::string, std::function<std::string(const std::string&)>> changes{{"modes/royale.yaml", FightRoyale}};
    for (const char* kind : {"swordsman", "spearman", "archer", "skirmisher"}) {
      changes[fmt::format("units/kinds/{}.yaml", kind)] = [](const std::string& shipped) {
        return Rewritten(shipped, R"(healthPoints: \d+)", fmt::format("healthPoints: {}", kHealth));
      };
    }
    const fs::path shipped = fs::canonical(from / "content");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
      if (!entry.is_regular_file()) continue;
      const std::string path = fs::relative(entry.path(), shipped);
      const fs::path staged = to / "content" / path;
      fs::create_directories(staged.parent_path());
      if (const auto change = changes.find(path); change != changes.end()) {
        std::ofstream(staged) << change->second(ReadFile(entry.path()).value());
        changes.erase(change);
      } else {
        fs::create_symlink(entry.path(), staged);
      }
    }
    if (!changes.empty()) throw std::runtime_error(changes.begin()->first + " is not shipped");
  }

  const std::string& Folder() const { return folder.Path(); }
  std::shared_ptr<ContentLibrary> Content() const {
    return std::make_shared<ContentLibrary>(folder.Path() + "/content");
  }

 private:
  TemporaryFolder folder;
};

/// Steps the phones at the pace of the real server until the condition holds, and tells whether it did in time.
bool RunInRealTime(Rig& rig, double seconds, const std::function<bool()>& condition = [] { return false; }) {
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(rig.frameSeconds));
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  for (Clock::time_point due = Clock::now(); Clock::now() < deadline;) {
    if (condition()) return true;
    rig.Step();
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
  return condition();
}

/// The program with that parent, if one runs.
std::optional<int> ChildOf(int parent, std::string_view name) {
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    const std::string stat = ReadFile(entry.path() / "stat").value_or("");
    const size_t named = stat.find('('), after = stat.rfind(')');
    if (named == std::string::npos || after == std::string::npos) continue;
    std::istringstream rest(stat.substr(after + 1));
    std::string state;
    int parentId = 0;
    rest >> state >> parentId;
    if (parentId == parent && stat.substr(named + 1, after - named - 1) == name) {
      return std::stoi(entry.path().filename());
    }
  }
  return std::nullopt;
}

/// The peak resident memory of a process, from the kernel's own count.
double PeakMebibytes(int process) {
  std::istringstream status(ReadFile(fmt::format("/proc/{}/status", process)).value_or(""));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  throw std::runtime_error("the battle server has no peak memory");
}

/// A phone of the fight, which searches the royale's queue as the home screen does.
struct Phone {
  Runtime* runtime = nullptr;
  std::optional<Task<MatchTicket>> ticket;
  std::optional<Task<std::optional<MatchAssignment>>> poll;
  double polled = 0;
  bool entered = false;

  /// Steps its search on, and enters the battle once the services have found it.
  void Search(const Rig& rig) {
    const Runtime::Scope scope(*runtime);
    if (entered || !ticket || !ticket->Done()) return;
    if (poll && poll->Done()) {
      if (const std::optional<MatchAssignment> found = poll->Result();
          found && found->status == MatchStatus::Found && found->port) {
        PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
        lobby.ipToConnectClient = found->address;
        lobby.port = *found->port;
        Scenes().LoadNow(ScenesLoader::SceneBattlePreparationLoad);
        entered = true;
        return;
      }
      poll.reset();
    }
    if (!poll && rig.Now() - polled > 0.5) {
      polled = rig.Now();
      poll = PollMatchTicket(ticket->Result().id);
    }
  }

  std::vector<Ref<Unit>> OwnUnits() const {
    const Runtime::Scope scope(*runtime);
    std::vector<Ref<Unit>> own;
    if (!DictionaryUnitsNetworkSyncronized::Instance) return own;
    for (const auto& [id, unit] : DictionaryUnitsNetworkSyncronized::Instance->AllUnits()) {
      if (unit && unit->IsOwner()) own.push_back(unit);
    }
    return own;
  }
};

/// The same fight on a real battle server: the services launch it for the royale's queue, and four
/// phones in this process find it there, play it over UDP and send their own units the attack-move order.
void ServerMemoryInTheFight(benchmark::State& state) {
  const StagedPrograms programs;
  const TemporaryFolder data;
  ServicesProcess services(data.Path(), programs.Folder());
  Rig rig(programs.Content());
  std::vector<Phone> phones(kPlayers);
  for (int index = 0; index < kPlayers; ++index) {
    Phone& phone = phones[index];
    phone.runtime = &rig.Start(fmt::format("phone{}", index));
    PreparePhone(BattleMode::BattleRoyal, index, static_cast<uint8_t>(index % 2));
    Web::Current().SetTransport(MakeCurlTransport());
    HostedServices::Current().locate = [url = services.Url()] { return url; };
    GameIsOnline::Instance->SetOnlineMode();
    const Task<> signIn = Authentication::Current().SignInAnonymously(true);
    if (!RunInRealTime(rig, 10, [&] { return signIn.Done(); })) return state.SkipWithError("a phone did not sign in");
    On(*phone.runtime);
    signIn.Result();
    PlayerDataFromLobby::Instance->SetPlayerIdLogin(Authentication::Current().PlayerId());
  }
  for (Phone& phone : phones) {
    On(*phone.runtime);
    const uint8_t empire = PlayerDataFromLobby::SoEmpireIdSelectedToBattle();
    MatchTicketRequest request{.queueName = "QueueBattleRoyal"};
    request.players.push_back({Authentication::Current().PlayerId(), ToNode(WrapperPlayerInQueue{empire})});
    request.attributes["PlayerEmpireSelected"] = ToNode(empire);
    phone.ticket = CreateMatchTicket(std::move(request));
  }
  const auto armed = [&] {
    for (Phone& phone : phones) phone.Search(rig);
    return std::ranges::all_of(phones, [](const Phone& phone) {
      const Runtime::Scope scope(*phone.runtime);
      return phone.entered && WaitingStartGame::Instance && WaitingStartGame::BattleHasStarted() &&
             phone.OwnUnits().size() == kUnitsEach;
    });
  };
  if (!RunInRealTime(rig, 90, armed)) return state.SkipWithError("the armies did not reach the phones");
  const std::optional<int> server = ChildOf(services.Process().Id(), "varnokast");
  if (!server) return state.SkipWithError("the services run no battle server");

  for (const Phone& phone : phones) {
    const Runtime::Scope scope(*phone.runtime);
    for (const Ref<Unit>& unit : phone.OwnUnits()) unit->RpcSetPositionToMoveAttacking(Fight::kMiddle);
  }
  double peak = 0;
  for (auto _ : state) {
    RunInRealTime(rig, 60);
    peak = PeakMebibytes(*server);
  }

  const Runtime::Scope scope(*phones[0].runtime);
  const auto& units = DictionaryUnitsNetworkSyncronized::Instance->AllUnits();
  const auto hurt = std::ranges::count_if(units, [](const auto& entry) {
    return entry.second && HealthOf(entry.second) < entry.second->RefHealthPointsComponent().HealthPointsMax();
  });
  services.Process().Signal(SIGTERM);
  services.Process().Wait();
  if (units.size() != kPlayers * kUnitsEach) {
    return state.SkipWithError(fmt::format("the first phone sees {} units", units.size()).c_str());
  }
  if (hurt < 40) return state.SkipWithError(fmt::format("only {} of 400 fought", hurt).c_str());
  state.counters["server_rss_mib"] = peak;
}
BENCHMARK(ServerMemoryInTheFight)->Name("server_rss_mib")->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace varnokast
