/*
 * Runs the services as one process: it reads the command line, claims the data folder, opens the
 * database and answers HTTP requests until it is told to stop. main fills Options, Run either
 * makes a backup or takes the folder's lock, and Serve builds the services and their server and
 * stays in the server's loop. The lock is taken before Serve opens the database and released after
 * Serve has returned, when the objects that use the database are gone.
 */
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/version.h"
#include "platform/online/hosting/services_folder.h"
#include "services/http/http_server.h"
#include "services/matchmaking/command_launcher.h"
#include "services/services.h"
#include "services/storage/backup.h"

namespace varnokast {
namespace {

struct Options {
  std::string listen = "127.0.0.1:7700";
  std::string dataFolder = DefaultServicesFolder();
  std::string configurationFile;
  std::string logFile;
  std::string backupFile;
  bool whilePlayed = false;
};

double SecondsSince1970() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Serve(const Options& options, ServicesFolder& folder) {
  ServicesConfiguration configuration = ServicesConfiguration::Load(options.configurationFile);
  // The launcher takes the command before the next line moves the configuration into Services; the
  // other way round it would read a moved-from object.
  CommandLauncher launcher(configuration.matchmaking.command, folder.File("battle-start-files"));
  Services services(std::move(configuration), folder.File("services.sqlite"), SecondsSince1970, launcher);
  // These callbacks hold services by reference. Locals are destroyed in reverse order, so the
  // server goes before the services, and the services before their launcher.
  HttpServer server(
      options.listen, [&](const ServiceRequest& request) { return services.Prepare(request); }, {},
      [&](const ServiceRequest& request) { return services.OpenStream(request); },
      {.changes = [&] { return services.database.Changes(); },
       .uncommitted = [&] { return services.database.Uncommitted(); },
       .commit = [&] { services.database.Commit(); },
       .sync = [&] { services.database.Sync(); }});

  // A reference, so that filling it in changes the configuration the services hold. It waits for
  // the server, because with port 0 only the server can tell the port.
  std::string& urlForBattles = services.configuration.matchmaking.servicesUrl;
  if (urlForBattles.empty()) urlForBattles = server.Url();
  WriteFileAtomically(folder.UrlFile(), server.Url());
  const std::string address = server.Address();
  if (address.starts_with("0.0.0.0:") || address.starts_with("[::]:")) {
    Log("Listening on every interface, at port {}", address.substr(address.rfind(':') + 1));
  } else {
    Log("Listening on {}", server.Url());
  }
  server.onHangUp = [&options] {
    if (!options.logFile.empty()) AppendLogTo(options.logFile);
    Log("The log is open again, at SIGHUP");
  };
  // True means go on. Without --while-played the lock is not even tried; with it, serving ends at
  // the first tick that gets the lock.
  server.Run([&] {
    services.Tick();
    // Keeping the lock makes a game that starts just now wait until we are gone, and start its own.
    return !options.whilePlayed || !folder.playing.TryExclusive();
  });
  // Only SIGUSR2 leaves the battle servers; after another signal, or once play has ended, they are
  // ended too.
  if (server.StopSignal() == SIGUSR2) {
    services.battleServers.LeaveAll();
  } else {
    services.battleServers.EndAll();
  }
}

int Run(const Options& options) {
  // The database holds the keys.
  umask(S_IRWXG | S_IRWXO);
  try {
    if (!options.logFile.empty()) AppendLogTo(options.logFile);
    // This comes before the lock is tried, so a backup also works while another process serves the
    // folder.
    if (!options.backupFile.empty()) {
      BackUpDatabase(options.dataFolder + "/services.sqlite", options.backupFile);
      Log("The data of {} is backed up to {}", options.dataFolder, options.backupFile);
      return 0;
    }
    ServicesFolder folder(options.dataFolder);
    // A second process for the same folder does not wait: the exception is logged below and the
    // exit code is 1.
    if (!folder.serving.TryExclusive()) throw std::runtime_error("services are already running in " + folder.path);
    Serve(options, folder);
    folder.serving.Release();
    Log("Stopped");
    return 0;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return 1;
  }
}

}  // namespace
}  // namespace varnokast

int main(int count, char** arguments) {
  varnokast::Options options;
  CLI::App app("Varnokast's hosted services: accounts, remote configuration, player records and matchmaking.");
  app.set_version_flag("--version", std::string(varnokast::ProgramVersion()));
  app.failure_message(CLI::FailureMessage::help);
  app.add_option("--listen", options.listen, "Where to listen; port 0 takes a free one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  app.add_option("--data", options.dataFolder, "Where the accounts and keys are kept")
      ->type_name("FOLDER")
      ->capture_default_str();
  app.add_option("--config", options.configurationFile, "Overrides entries of content/services.yaml")
      ->type_name("FILE");
  app.add_option("--log", options.logFile, "Append the log to this file, and open it again at SIGHUP")
      ->type_name("FILE");
  app.add_option("--backup", options.backupFile, "Copy the data to this file, also while the services run, and stop")
      ->type_name("FILE");
  app.add_flag("--while-played", options.whilePlayed, "Stop once no game on this machine uses these services");
  // The macro itself returns from main after --help, --version or a wrong argument, so Run sees
  // only options that parsed.
  CLI11_PARSE(app, count, arguments);
  return varnokast::Run(options);
}
