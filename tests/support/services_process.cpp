/*
 * Runs the real services as a child process and calls them over HTTP. `ServicesProcess` reserves
 * ports by lock files, writes them into a configuration, starts the program and waits until its
 * URL appears in the data folder. The client that it inherits from then uses this URL: `Post`
 * blocks until an answer is there, and `SignIn` and `OpenLobbyAlone` are built on it.
 */
#include "support/services_process.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <random>
#include <thread>

#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/online/protocol/lobbies.h"
#include "platform/online/protocol/messages.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

BattlePorts::BattlePorts(int stretches) {
  // Starting at a random stretch keeps programs that run side by side from trying the same locks
  // in the same order.
  const uint16_t start = std::random_device()() % kStretches;
  for (uint16_t tried = 0; tried < kStretches && locks.empty(); ++tried) {
    const uint16_t firstStretch = (start + tried) % kStretches;
    // The stretches must be adjacent and cannot wrap round. With 3 wanted, 198 is passed over
    // because 198 + 3 exceeds 200, and the search goes on from 0 after 199.
    if (firstStretch + stretches > kStretches) continue;
    for (int stretch = 0; stretch < stretches; ++stretch) {
      const uint16_t candidate = kLowest + (firstStretch + stretch) * kCount;
      auto held = std::make_unique<FileLock>(
          (std::filesystem::temp_directory_path() / fmt::format("varnokast-battle-ports-{}.lock", candidate)).string());
      // One stretch held elsewhere spoils the run. The locks taken so far are then released below,
      // which also keeps the outer loop going.
      if (!held->TryExclusive()) break;
      locks.push_back(std::move(held));
    }
    if (locks.size() == static_cast<size_t>(stretches)) {
      // Stretch 4 begins at 20000 + 4 * 50 = 20200, and alone it ends at 20249.
      first = kLowest + firstStretch * kCount;
    } else {
      locks.clear();
    }
  }
  if (locks.empty()) throw std::runtime_error("every stretch of battle ports is held");
}

ServicesProcess::ServicesProcess(const std::string& dataFolder, const std::string& programs,
                                 const std::string& configuration, const std::string& listen, int portStretches)
    : ports(portStretches) {
  const ServicesFolder folder(dataFolder);
  // A file left by earlier services would end the wait below at once, with an old URL.
  std::filesystem::remove(folder.UrlFile());
  const std::string ranges = folder.File("battle-ports.yaml");
  // Doubled braces print as single ones, giving "matchmaking: {firstPort: 20200, lastPort: 20249}"
  // with the caller's entries on the lines after it.
  WriteFileAtomically(ranges, fmt::format("matchmaking: {{firstPort: {}, lastPort: {}}}\n{}\n", ports.First(),
                                          ports.Last(), configuration));
  const std::string program = (programs.empty() ? ProgramFolder() : programs) + "/varnokast-services";
  process = std::make_unique<ChildProcess>(
      std::vector<std::string>{program, "--listen",
                               listen.empty() ? fmt::format("127.0.0.1:{}", ports.First()) : listen, "--data",
                               dataFolder, "--config", ranges},
      ChildProcess::Options{.outputFile = folder.File("services.log")});
  while ((url = ReadFile(folder.UrlFile()).value_or("")).empty()) {
    // Services that end before they publish a URL would leave this loop waiting, so their log
    // becomes the error message.
    if (process->ExitStatus()) throw std::runtime_error(ReadFile(folder.File("services.log")).value_or("no services"));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

HttpResponse ServicesClient::Post(const std::string& path, std::string body, std::string bearer) {
  std::optional<HttpResponse> answer;
  // The callback writes to a local variable, which works because this function does not return
  // before the answer has arrived. A refusal is returned like any other answer, so callers check
  // for success themselves.
  transport->Send({HttpMethod::Post, url + path, std::move(bearer), "application/json", std::move(body)},
                  [&](HttpResponse response) { answer = std::move(response); });
  for (transport->Poll(); !answer; transport->Poll()) std::this_thread::sleep_for(std::chrono::microseconds(100));
  return *answer;
}

std::string ServicesClient::SignIn(int account) {
  const HttpResponse answer =
      Post(paths::kSignInAnonymously, fmt::format(R"({{"secret": "{:040}", "createAccount": true}})", account));
  return FromJson<SignInReply>(answer.body).value().accessToken;
}

void ServicesClient::OpenLobbyAlone(const std::string& bearer) {
  const HttpResponse answer =
      Post(paths::kCreateLobby, ToJson(CreateLobbyRequest{.name = "Mesa", .maxPlayers = 2}), bearer);
  if (!answer.Succeeded()) throw std::runtime_error("the lobby was refused: " + answer.body);
}

int ConnectToLoopback(const std::string& url) {
  // Close-on-exec keeps programs started later from inheriting the connection and holding it open.
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot connect to " + url);
  }
  return descriptor;
}

}  // namespace varnokast
