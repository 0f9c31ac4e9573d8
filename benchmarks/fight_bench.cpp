#include <benchmark/benchmark.h>
#include <fmt/ranges.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>
#include <regex>
#include <sstream>
#include <thread>

#include "game/account/records/cloud_replies.h"
#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/scenes_loader.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/map/so_nature_map_data.h"
#include "light_client.h"
#include "platform/base/files.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/hosted_services.h"
#include "platform/online/client/matchmaking.h"
#include "platform/online/protocol/messages.h"
#include "platform/online/protocol/paths.h"
#include "platform/online/web/web.h"
#include "support/armies.h"
#include "support/pictures.h"
#include "support/processes.h"
#include "support/services_process.h"
#include "support/simulated_network.h"
#include "support/virtual_display.h"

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

/// Four phones of the rig, signed in to the services, that search the royale's queue together and enter the battle
/// that the services launch for them. Empty, with the reason in `failure`, when they did not get as far as their
/// armies.
std::vector<Phone> PhonesInTheFight(Rig& rig, ServicesProcess& services, std::string& failure) {
  std::vector<Phone> phones(kPlayers);
  for (int index = 0; index < kPlayers; ++index) {
    Phone& phone = phones[index];
    phone.runtime = &rig.Start(fmt::format("phone{}", index));
    PreparePhone(BattleMode::BattleRoyal, index, static_cast<uint8_t>(index % 2));
    Web::Current().SetTransport(MakeCurlTransport());
    HostedServices::Current().locate = [url = services.Url()] { return url; };
    GameIsOnline::Instance->SetOnlineMode();
    const Task<> signIn = Authentication::Current().SignInAnonymously(true);
    if (!RunInRealTime(rig, 10, [&] { return signIn.Done(); })) {
      failure = "a phone did not sign in";
      return {};
    }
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
  if (!RunInRealTime(rig, 90, armed)) {
    failure = "the armies did not reach the phones";
    return {};
  }
  for (const Phone& phone : phones) {
    const Runtime::Scope scope(*phone.runtime);
    for (const Ref<Unit>& unit : phone.OwnUnits()) unit->RpcSetPositionToMoveAttacking(Fight::kMiddle);
  }
  return phones;
}

/// The same fight on a real battle server: the services launch it for the royale's queue, and four
/// phones in this process find it there, play it over UDP and send their own units the attack-move order.
void ServerMemoryInTheFight(benchmark::State& state) {
  const StagedPrograms programs;
  const TemporaryFolder data;
  ServicesProcess services(data.Path(), programs.Folder());
  Rig rig(programs.Content());
  std::string failure;
  const std::vector<Phone> phones = PhonesInTheFight(rig, services, failure);
  if (phones.empty()) return state.SkipWithError(failure.c_str());
  const std::optional<int> server = ProcessesWith(data.Path() + "/battle-start-files").size() == 1
                                        ? std::optional(ProcessesWith(data.Path() + "/battle-start-files")[0])
                                        : std::nullopt;
  if (!server) return state.SkipWithError("the services run no battle server");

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

namespace varnokast {
namespace {

/// Light clients pumped on threads of their own, while the main thread steps the phones and calls the services.
class LightCrowd {
 public:
  explicit LightCrowd(int threads) {
    for (int thread = 0; thread < threads; ++thread) {
      workers.emplace_back(std::make_unique<Worker>());
      Worker& worker = *workers.back();
      worker.thread = std::jthread([&worker](std::stop_token stop) { worker.Run(stop); });
    }
  }

  void Add(std::unique_ptr<LightClient> client) {
    Worker& worker = *workers[added++ % workers.size()];
    const std::lock_guard lock(worker.mutex);
    worker.clients.push_back(std::move(client));
  }
  /// How many have ordered all of their army to the middle, and how many have lost their server.
  std::pair<size_t, size_t> Count(size_t unitsEach) {
    size_t armed = 0, ended = 0;
    for (const auto& worker : workers) {
      const std::lock_guard lock(worker->mutex);
      for (const auto& client : worker->clients) {
        armed += client->Ordered() >= unitsEach;
        ended += client->Ended();
      }
    }
    return {armed, ended};
  }

 private:
  struct Worker {
    std::mutex mutex;
    std::vector<std::unique_ptr<LightClient>> clients;
    std::jthread thread;

    void Run(const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        {
          const std::lock_guard lock(mutex);
          const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
          for (const auto& client : clients) client->Pump(now);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      const std::lock_guard lock(mutex);
      clients.clear();
    }
  };

  std::vector<std::unique_ptr<Worker>> workers;
  size_t added = 0;
};

/// The royale's join as the phones have made it; the units of both empires are among theirs.
RoyaleJoinPlan PlanOf(const std::vector<Phone>& phones) {
  std::set<std::string> unitTemplates;
  for (const Phone& other : phones) {
    for (const Ref<Unit>& unit : other.OwnUnits()) {
      const Runtime::Scope scope(*other.runtime);
      unitTemplates.insert(unit->GetObject().TemplateId());
    }
  }
  const Phone& phone = phones.front();
  const Runtime::Scope scope(*phone.runtime);
  RoyaleJoinPlan plan{.middle = Fight::kMiddle, .contentVersion = Content::Current().Library().Version()};
  const DictionaryConnectionPlayers& players = *DictionaryConnectionPlayers::Instance;
  plan.players = players.GetNetworkObject().NetworkId();
  plan.join = players.RpcPlayerRequestConnectionBattleModeRoyal.Slot();
  plan.gate = WaitingStartGame::Instance->GetNetworkObject().NetworkId();
  plan.loaded = WaitingStartGame::Instance->RpcClientFinishLoadBattleModeScene.Slot();
  plan.unitTemplates = std::move(unitTemplates);
  for (const Ref<Unit>& unit : phone.OwnUnits()) plan.attack = unit->RpcSetPositionToMoveAttacking.Slot();
  return plan;
}

/// Milliseconds since midnight of a line of the services' log, which begins with its date and time.
std::optional<double> LoggedAt(const std::string& line) {
  int hours = 0, minutes = 0;
  double seconds = 0;
  if (line.size() < 23 || std::sscanf(line.c_str() + 11, "%d:%d:%lf", &hours, &minutes, &seconds) != 3) {
    return std::nullopt;
  }
  return ((hours * 60 + minutes) * 60 + seconds) * 1000;
}

/// Battles of the fight on real battle servers that the services launch for the royale's queue: the first with the
/// phones of the rig, the others with light clients, four a battle, who join, order their armies to the middle and take
/// all that their servers send. While 32 fight, the share of memory of each server and the start of more battles are
/// measured; then 100 fight at once, and each server tells how long its frames took when the services end them.
void HundredBattlesAtOnce(benchmark::State& state) {
  constexpr int kMeasuredWhile = 32;
  constexpr int kAtOnce = 100;
  constexpr int kStarts = 5;
  const StagedPrograms programs;
  const TemporaryFolder data;
  ServicesProcess services(data.Path(), programs.Folder(), {}, "127.0.0.1:0", 3);
  const std::string startFiles = data.Path() + "/battle-start-files";
  const std::string logFile = data.Path() + "/services.log";
  Rig rig(programs.Content());
  std::string failure;
  const std::vector<Phone> phones = PhonesInTheFight(rig, services, failure);
  if (phones.empty()) return state.SkipWithError(failure.c_str());
  const RoyaleJoinPlan plan = PlanOf(phones);
  if (plan.unitTemplates.empty()) return state.SkipWithError("the first phone has no units");

  int accounts = 0;
  const auto signIn = [&] {
    const std::string proof = fmt::format(R"({{"secret": "{:040}", "createAccount": true}})", ++accounts);
    return FromJson<SignInReply>(services.Post(paths::kSignInAnonymously, proof).body).value();
  };
  LightCrowd crowd(4);
  int lightBattles = 0;
  const auto launch = [&](int battles) {
    for (int battle = 0; battle < battles; ++battle) {
      std::vector<std::pair<SignInReply, std::string>> players;
      for (int seat = 0; seat < kPlayers; ++seat) {
        const SignInReply player = signIn();
        const auto empire = static_cast<uint8_t>(seat % 2);
        MatchTicketRequest request{.queueName = "QueueBattleRoyal"};
        request.players.push_back({player.playerId, ToNode(WrapperPlayerInQueue{empire})});
        request.attributes["PlayerEmpireSelected"] = ToNode(empire);
        players.emplace_back(player,
                             services.Post(paths::kCreateMatchTicket, ToJson(request), player.accessToken).body);
      }
      std::vector<MatchAssignment> found(kPlayers);
      const bool allFound = RunInRealTime(rig, 30, [&] {
        for (int seat = 0; seat < kPlayers; ++seat) {
          if (found[seat].status == MatchStatus::Found) continue;
          const auto& [player, ticket] = players[seat];
          found[seat] =
              FromJson<MatchAssignment>(services.Post(paths::kMatchTicketStatus, ticket, player.accessToken).body)
                  .value_or(MatchAssignment{});
        }
        return std::ranges::all_of(found, [](const MatchAssignment& one) { return one.status == MatchStatus::Found; });
      });
      if (!allFound) throw std::runtime_error("a battle of light clients was not found");
      for (int seat = 0; seat < kPlayers; ++seat) {
        const SignInReply& player = players[seat].first;
        const std::string request =
            fmt::format(R"({{"address": "{}", "port": {}}})", found[seat].address, *found[seat].port);
        const std::string ticket =
            FromJson<std::string>(services.Post(paths::kBattleTicket, request, player.accessToken).body).value();
        crowd.Add(std::make_unique<LightClient>(plan, player.playerId, "light", static_cast<uint8_t>(seat % 2), ticket,
                                                *found[seat].port));
      }
      ++lightBattles;
    }
    const size_t clients = static_cast<size_t>(lightBattles) * kPlayers;
    const bool armed = RunInRealTime(rig, 120, [&] { return crowd.Count(kUnitsEach).first == clients; });
    const auto [ready, ended] = crowd.Count(kUnitsEach);
    if (!armed)
      throw std::runtime_error(fmt::format("{} of {} light clients have their army, {} lost", ready, clients, ended));
  };

  double pssMib = 0, pssSum = 0, startMs = 0;
  std::vector<double> frameP99s;
  try {
    launch(kMeasuredWhile - 1);
    RunInRealTime(rig, 20);
    const std::vector<int> servers = ProcessesWith(startFiles);
    if (servers.size() != kMeasuredWhile) throw std::runtime_error(fmt::format("{} servers run", servers.size()));
    for (const int server : servers) {
      std::istringstream rollup(ReadFile(fmt::format("/proc/{}/smaps_rollup", server)).value_or(""));
      for (std::string line; std::getline(rollup, line);) {
        if (!line.starts_with("Pss:")) continue;
        const double mib = std::stod(line.substr(4)) / 1024;
        pssMib = std::max(pssMib, mib);
        pssSum += mib;
      }
    }
    fmt::print("Pss of the {} battle servers: mean {:.2f} MiB, largest {:.2f} MiB\n", servers.size(),
               pssSum / static_cast<double>(servers.size()), pssMib);

    // Each start is a custom battle of one player alone at his table, which the services launch at once, and which ends
    // as nobody else comes. It is timed from the services' log: the launch, once the match is made, to the report that
    // it listens.
    std::vector<double> starts;
    for (int start = 0; start < kStarts; ++start) {
      const SignInReply host = signIn();
      services.OpenLobbyAlone(host.accessToken);
      const std::string ticket =
          services
              .Post(paths::kCreateMatchTicket,
                    ToJson(MatchTicketRequest{.players = {{host.playerId}}, .queueName = "QueueBattleCustom"}),
                    host.accessToken)
              .body;
      MatchAssignment assignment;
      RunInRealTime(rig, 10, [&] {
        assignment = FromJson<MatchAssignment>(services.Post(paths::kMatchTicketStatus, ticket, host.accessToken).body)
                         .value_or(MatchAssignment{});
        return assignment.status != MatchStatus::InProgress;
      });
      if (assignment.status != MatchStatus::Found) throw std::runtime_error("a custom battle did not start");
      const std::string log = ReadFile(logFile).value_or("");
      const std::regex launched(R"(\n([^\n]*) info Battle (\w+) of QueueBattleCustom launched on port)");
      std::string battleId, launchedLine;
      for (auto found = std::sregex_iterator(log.begin(), log.end(), launched); found != std::sregex_iterator();
           ++found) {
        launchedLine = (*found)[1];
        battleId = (*found)[2];
      }
      const std::regex listening("\n([^\n]*) info Battle " + battleId + " listens at");
      std::smatch heard;
      if (battleId.empty() || !std::regex_search(log, heard, listening)) throw std::runtime_error("no start is logged");
      starts.push_back(*LoggedAt(heard[1]) - *LoggedAt(launchedLine));
      RunInRealTime(rig, 1);
    }
    startMs = std::accumulate(starts.begin(), starts.end(), 0.0) / kStarts;
    fmt::print("Starts while {} fight: {} ms\n", kMeasuredWhile, fmt::join(starts, ", "));

    launch(kAtOnce - kMeasuredWhile);
    if (const size_t running = ProcessesWith(startFiles).size(); running < kAtOnce) {
      throw std::runtime_error(fmt::format("{} servers run", running));
    }
    for (auto _ : state) RunInRealTime(rig, 30);
  } catch (const std::exception& error) {
    failure = error.what();
  }

  // A stop ends every battle, and each server logs its frames as it goes.
  services.Process().Signal(SIGTERM);
  services.Process().Wait();
  Eventually([&] { return ProcessesWith(startFiles).empty(); }, 30);
  if (!failure.empty()) return state.SkipWithError(failure.c_str());
  const std::string log = ReadFile(logFile).value_or("");
  const std::regex served(R"(Served \d+ frames: 99 in 100 within ([\d.]+) ms)");
  for (auto found = std::sregex_iterator(log.begin(), log.end(), served); found != std::sregex_iterator(); ++found) {
    frameP99s.push_back(std::stod((*found)[1]));
  }
  // The custom battles ended on their own before.
  if (frameP99s.size() < kAtOnce) {
    return state.SkipWithError(fmt::format("only {} servers told their frames", frameP99s.size()).c_str());
  }
  std::ranges::sort(frameP99s);
  fmt::print("Frames of {} servers, 99th percentile: median {:.1f} ms, largest {:.1f} ms\n", frameP99s.size(),
             frameP99s[frameP99s.size() / 2], frameP99s.back());
  state.counters["battle_pss_mib"] = pssMib;
  state.counters["battle_start_ms"] = startMs;
  state.counters["battles_100_frame_p99_ms"] = frameP99s.back();
}
BENCHMARK(HundredBattlesAtOnce)
    ->Name("battle_pss_mib,battle_start_ms,battles_100_frame_p99_ms")
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace varnokast
