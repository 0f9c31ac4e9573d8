#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <thread>

#include "game/battle_setup/server/dedicated_server.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "platform/audio/audio_system.h"
#include "platform/base/files.h"
#include "platform/base/process_title.h"
#include "platform/base/version.h"
#include "platform/content/content.h"
#include "platform/localization/localization.h"
#include "platform/online/client/hosted_services.h"
#include "platform/online/hosting/battle_forks.h"
#include "platform/online/hosting/local_services.h"
#include "platform/online/hosting/probes.h"
#include "platform/online/web/curl_transport.h"
#include "platform/online/web/web.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"

namespace varnokast {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

struct Arguments {
  std::string profile = "default";
  std::vector<std::string> settings;
  std::string battleServerFile;
  std::string battleAddress;
  std::optional<uint16_t> battlePort;
  std::optional<uint16_t> probePort;
  bool battleLauncher = false;
};

void DeclareOptions(CLI::App& app, Arguments& arguments) {
  const auto isPlainName = [](const std::string& name) -> std::string {
    const auto plain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    return !name.empty() && std::ranges::all_of(name, plain) ? "" : "use only letters, digits, - and _";
  };
  app.set_version_flag("--version", fmt::format("Varnokast {}", ProgramVersion()));
  app.failure_message(CLI::FailureMessage::help);
  app.add_option("--profile", arguments.profile, "Play as another player of this machine")
      ->type_name("NAME")
      ->check(isPlainName);
  app.add_option_function<std::string>(
         "--services", [&](const std::string& url) { arguments.settings.push_back("servicesUrl=" + url); },
         "Use the hosted services at this address, not those of this machine")
      ->type_name("URL");
  app.add_option_function<std::vector<std::string>>(
         "--set", [&](const auto& given) { std::ranges::copy(given, std::back_inserter(arguments.settings)); },
         "Override a setting of content/settings.yaml")
      ->type_name("NAME=VALUE");
  const auto fileOrInput = [](const std::string& file) { return file == "-" ? "" : CLI::ExistingFile(file); };
  CLI::Option* battleServer =
      app.add_option("--battle-server", arguments.battleServerFile,
                     "Serve one battle, as the services describe it in this file, or on the standard input for -")
          ->type_name("CONFIG")
          ->check(fileOrInput);
  app.add_option("--address", arguments.battleAddress,
                 "The host name or address by which players reach this battle server, which it tells the services")
      ->type_name("HOST")
      ->needs(battleServer);
  app.add_option("--port", arguments.battlePort, "The UDP port of this battle server, in place of the services' choice")
      ->type_name("PORT")
      ->needs(battleServer);
  app.add_option("--probes", arguments.probePort,
                 "Answer a scheduler's GET /health and GET /ready on this TCP port while the battle is served")
      ->type_name("PORT")
      ->needs(battleServer);
  app.add_flag("--battle-launcher", arguments.battleLauncher,
               "Load the content once and serve each battle that the services ask for on the standard input in a "
               "process of its own")
      ->excludes(battleServer);
}

/// The user's own settings, then those of the command line.
OrderedMap<std::string, std::string> ReadSettings(const Arguments& arguments, ContentLibrary& library) {
  const std::string file = UserConfigFolder() + "/settings.yaml";
  auto settings = ReadAs<OrderedMap<std::string, std::string>>(ParseYaml(ReadFile(file).value_or(""), file));
  for (const std::string& assignment : arguments.settings) {
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos) throw DataError(fmt::format("--set {}: expected NAME=VALUE", assignment));
    settings[assignment.substr(0, equals)] = assignment.substr(equals + 1);
  }
  for (const auto& [name, value] : settings) {
    if (!library.Document("settings").Has(name)) throw DataError(fmt::format("there is no setting '{}'", name));
  }
  return settings;
}

/// How long a battle server's frames take from start to end, in wall time, so that the log tells whether the machine
/// holds its battles: a frame that takes longer than its share of a second holds the battle back.
class FrameTimes {
 public:
  void Add(double seconds) {
    const auto tenths = static_cast<size_t>(seconds * 10'000);
    ++counts[std::min(tenths, counts.size() - 1)];
    ++frames;
    longest = std::max(longest, seconds);
  }
  /// The time within which 99 frames of 100 ended, to a tenth of a millisecond.
  double Percentile99() const {
    uint64_t seen = 0;
    for (size_t tenths = 0; tenths < counts.size(); ++tenths) {
      seen += counts[tenths];
      if (seen * 100 >= frames * 99) return static_cast<double>(tenths + 1) / 10;
    }
    return 0;
  }
  uint64_t Frames() const { return frames; }
  void Log() const {
    if (frames == 0) return;
    varnokast::Log("Served {} frames: 99 in 100 within {:.1f} ms, the longest {:.1f} ms", frames, Percentile99(),
                   longest * 1000);
  }

 private:
  std::array<uint64_t, 10'000> counts{};  ///< by tenths of a millisecond, the last for a second and more
  uint64_t frames = 0;
  double longest = 0;
};

/// Steps the runtime at its target frame rate until it quits or the process is told to stop.
/// `onFrame` hears how long each frame took, in seconds.
int RunFrames(Runtime& runtime, const std::function<void(double)>& onFrame = {}) {
  using SteadyClock = std::chrono::steady_clock;
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int number) { stopSignal = number; });

  SteadyClock::time_point lastFrame = SteadyClock::now();
  SteadyClock::time_point due = lastFrame;
  while (!runtime.ExitCode() && !stopSignal) {
    const SteadyClock::time_point now = SteadyClock::now();
    runtime.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    if (onFrame) onFrame(std::chrono::duration<double>(SteadyClock::now() - now).count());
    const std::chrono::nanoseconds period(std::nano::den / std::max(runtime.clock.targetFrameRate, 1));
    due = std::max(due + period, now);
    std::this_thread::sleep_until(due);
  }
  // Otherwise a window or a server that goes away at a signal leaves no trace of why.
  if (stopSignal)
    Log("Stopped by signal {} ({})", static_cast<int>(stopSignal), stopSignal == SIGINT ? "SIGINT" : "SIGTERM");
  return runtime.ExitCode().value_or(0);
}

/// Without an address the game relies on the services of this machine, and starts them when it first needs them.
void ConnectToServices() {
  Web::Current().SetTransport(MakeCurlTransport());
  if (const std::string url = Setting("servicesUrl"); !url.empty()) {
    HostedServices::Current().locate = [url] { return url; };
    return;
  }
  HostedServices::Current().locate = [local = std::make_shared<LocalServices>(DefaultServicesFolder())] {
    return local->Join();
  };
  HostedServices::Current().onThisMachine = true;
}

double UnixTime() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

/// Serves one battle on a runtime that has its content, until the battle ends or the process is told to stop.
int ServeBattle(Runtime& runtime, BattleLaunch launch, const Arguments& arguments) {
  if (arguments.battlePort) launch.port = *arguments.battlePort;
  // Its lines share the services' log with those of the other battles.
  runtime.options.name = "battle " + launch.battleId;
  runtime.options.settings["servicesUrl"] = launch.servicesUrl;
  runtime.random = Random(std::random_device()());
  runtime.clock.unixTimeAtStart = UnixTime();
  const Runtime::Scope scope(runtime);
  std::optional<Probes> probes;
  if (arguments.probePort) probes.emplace(*arguments.probePort);
  DedicatedServer& server = runtime.Install<DedicatedServer>(launch, arguments.battleAddress);
  ConnectToServices();
  server.Start();
  if (probes) runtime.On(Phase::EndOfFrame, [&] { probes->Answer(server.IsReady()); });
  // The frames of the battle itself, not of the loading and waiting before it.
  FrameTimes times;
  const int code = RunFrames(runtime, [&](double seconds) {
    if (!WaitingStartGame::BattleHasStarted()) return;
    // Loading the battle leaves much of the heap free, in pages that are this server's alone until given back.
    if (times.Frames() == 0) malloc_trim(0);
    times.Add(seconds);
  });
  times.Log();
  return code;
}

int ServeBattle(const Arguments& arguments) {
  const std::string& file = arguments.battleServerFile;
  const std::string record =
      file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadFile(file).value_or("");
  auto launch = ReadAs<BattleLaunch>(ParseJson(record));
  Runtime runtime({});
  runtime.Install<Content>(std::make_shared<ContentLibrary>(ProgramFolder() + "/content"));
  return ServeBattle(runtime, std::move(launch), arguments);
}

/// Makes ahead what every battle server reads alike: each file of the content parsed, and each template and asset that
/// is not a scene made, with no hook run. What fails to load here fails again where a battle uses it, and is told
/// there.
void Preload(ContentLibrary& library) {
  for (const std::string& file : library.Files()) {
    try {
      library.Document(file);
      if (file.starts_with("scenes/")) continue;
      for (const std::string& id : library.IdsIn(file)) {
        try {
          const Node definition = library.Definition(id);
          if (definition.Has("asset") || definition.Has("components") || definition.Has("children")) {
            Content::Current().Load<Object>(id);
          }
        } catch (const DataError&) {  // a base that others extend, which need not stand on its own
        }
      }
    } catch (const DataError&) {
    }
  }
}

/// The launcher of the battle servers of one services process, whose requests come on the standard input. Each battle
/// is forked from it, so its server shares, until it writes to them, the pages that hold the content, and starts with
/// nothing left to read; a crash still ends that battle alone. It ends when the services close their end.
int LaunchBattles(const Arguments& arguments) {
  Runtime runtime({.name = "battle launcher"});
  const auto library = std::make_shared<ContentLibrary>(ProgramFolder() + "/content");
  runtime.Install<Content>(library);
  Preload(*library);
  // Each server makes and frees its battle's objects without touching the table of those loaded here.
  World::Current().SetApart();
  // What loading left free would otherwise be copied into each server that allocates there.
  malloc_trim(0);
  // The servers are no business of ours once forked: the services watch them by their process ids.
  std::signal(SIGCHLD, SIG_IGN);
  while (const std::optional<ForkRequest> request = ReceiveForkRequest(STDIN_FILENO)) {
    const pid_t child = fork();
    if (child != 0) {
      close(request->logDescriptor);
      SendForkAnswer(STDIN_FILENO, child > 0 ? child : -errno);
      continue;
    }
    std::signal(SIGCHLD, SIG_DFL);
    dup2(request->logDescriptor, STDOUT_FILENO);
    dup2(request->logDescriptor, STDERR_FILENO);
    close(request->logDescriptor);
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    dup2(nothing, STDIN_FILENO);
    close(nothing);
    // The child leaves the loop, and ends as a server started by command would.
    auto launch = ReadAs<BattleLaunch>(ParseJson(request->record));
    SetProcessTitle(request->title, "battle " + launch.battleId);
    return ServeBattle(runtime, std::move(launch), arguments);
  }
  return 0;
}

int Play(const Arguments& arguments) {
  const auto library = std::make_shared<ContentLibrary>(ProgramFolder() + "/content");
  CheckPictures(*library);
  Runtime runtime({
      .seed = std::random_device()(),
      .unixTime = UnixTime(),
      .preferencesFile = fmt::format("{}/profiles/{}/preferences.json", UserDataFolder(), arguments.profile),
      .settings = ReadSettings(arguments, *library),
  });
  runtime.Install<Content>(library);
  runtime.Install<Graphics>(Graphics::Options{.title = "Varnokast"});
  AudioSystem::InstallIfPossible();
  if (const char* language = std::getenv("LANG")) Localization::Current().SetLocaleOfSystem(language);
  ConnectToServices();
  Scenes().LoadNow(Setting("firstScene"));
  return RunFrames(runtime);
}

}  // namespace
}  // namespace varnokast

int main(int count, char** words) {
  CLI::App app("Varnokast, a real-time strategy game for touch screens", "varnokast");
  varnokast::Arguments arguments;
  varnokast::DeclareOptions(app, arguments);
  varnokast::KeepProcessArguments(count, words);
  CLI11_PARSE(app, count, words);
  try {
    if (arguments.battleLauncher) return varnokast::LaunchBattles(arguments);
    return arguments.battleServerFile.empty() ? varnokast::Play(arguments) : varnokast::ServeBattle(arguments);
  } catch (const std::exception& error) {
    fmt::print(stderr, "varnokast: {}\n", error.what());
    return 1;
  }
}
