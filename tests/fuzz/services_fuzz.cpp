// Sends the hosted services what a hostile caller could, on a database of their own in a temporary folder. See
// docs/architecture.md.
//
// The first byte chooses the way in. Even: the rest is raw bytes written to the services' HTTP server over a loopback
// connection, one request or several, and the answers are read until the server closes. Odd: the rest is a path, a
// line feed and a body, handed to the request handler as a POST (or, when the second bit is set, a GET); a space after
// the path puts a bearer token behind it. Either way,
// "@player" and "@battle" in the input become a signed-in player's access token and the credential of a battle that he
// plays in, so the calls get past the door.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/base/log.h"
#include "platform/online/protocol/messages.h"
#include "platform/online/protocol/paths.h"
#include "services/http/http_server.h"
#include "services/services.h"
#include "support/rig.h"

namespace varnokast {
namespace {

constexpr double kFirstDay = 1'800'000'000;

class Launcher final : public BattleLauncher {
 public:
  class Idle final : public BattleProcess {
    bool HasEnded() override { return false; }
  };

  /// Those whose servers have not yet told the services that they listen.
  std::vector<BattleLaunch> starting;

  bool PortIsFree(uint16_t) const override { return true; }
  std::unique_ptr<BattleProcess> Launch(const BattleLaunch& launch) override {
    starting.push_back(launch);
    return std::make_unique<Idle>();
  }
};

/// The services, their HTTP server on a thread of its own, and a player who is in a battle. It lasts until the process
/// ends.
class Target {
 public:
  Target()
      : services(
            ServicesConfiguration::Load(), folder.Path() + "/services.sqlite", [this] { return now; }, launcher),
        server("127.0.0.1:0",
               [this](const ServiceRequest& request) {
                 return ServiceWork([this, request] { return ServiceAnswer(services.Handle(request)); });
               },
               {.requestTime = std::chrono::seconds(5)}) {
    const std::string url = server.Url();
    port = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    for (const char device : {'a', 'b'}) {
      const HttpResponse reply =
          services.Handle({.method = HttpMethod::Post,
                           .path = paths::kSignInAnonymously,
                           .body = fmt::format(R"({{"secret":"{}","createAccount":true}})", std::string(64, device))});
      if (reply.status != 200) throw std::runtime_error("cannot sign in: " + reply.body);
      players.push_back(FromJson<SignInReply>(reply.body).value().playerId);
    }
    Play();
    // Only this thread touches the services while a request is out.
    std::thread([this] { server.Run([] { return true; }); }).detach();
  }

  /// With the tokens in place, for a clock that moves on a second a call.
  std::string Prepared(std::string_view input) {
    now += 1;
    if (!services.battleServers.Find(battle.battleId)) Play();
    std::string text(input);
    Replace(text, "@player", services.tokens.IssueAccess(players[0], 3600));
    Replace(text, "@battle", services.tokens.IssueCredential(battle, 3600));
    return text;
  }

  void Handle(HttpMethod method, std::string_view text) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view path = text.substr(0, end);
    const std::string_view body = end < text.size() ? text.substr(end + 1) : "";
    const std::string_view bearer = path.find(' ') == std::string_view::npos ? "" : path.substr(path.find(' ') + 1);
    services.Handle({.method = method, .path = path.substr(0, path.find(' ')), .bearer = bearer, .body = body});
  }

  /// Does what time brings about, once every battle that was launched listens, as its server would.
  void Tick() {
    Listen();
    services.Tick();
  }

  void Listen() {
    for (const BattleLaunch& launch : std::exchange(launcher.starting, {})) {
      services.Handle({.method = HttpMethod::Post,
                       .path = paths::kBattleListening,
                       .bearer = launch.credential,
                       .body = R"({"address":"127.0.0.1"})"});
    }
  }

  void Send(std::string_view text) const {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
    for (size_t sent = 0; sent < text.size();) {
      const ssize_t count = write(socket, text.data() + sent, text.size() - sent);
      if (count <= 0) break;
      sent += static_cast<size_t>(count);
    }
    shutdown(socket, SHUT_WR);
    // The server closes once it has answered all that it could read.
    char answer[4096];
    while (read(socket, answer, sizeof answer) > 0) {
    }
    close(socket);
  }

 private:
  /// Puts both players in a battle.
  void Play() {
    services.battleServers.Launch("QueueBattle1vs1", {{players[0], 0, 0}, {players[1], 1, 1}}, "");
    battle = services.tokens.BattleOf(launcher.starting.back().credential);
    Listen();
  }

  static void Replace(std::string& text, std::string_view word, const std::string& with) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + with.size())) {
      text.replace(at, word.size(), with);
    }
  }

  TemporaryFolder folder;
  double now = kFirstDay;
  Launcher launcher;
  Services services;
  HttpServer server;
  uint16_t port = 0;
  std::vector<std::string> players;
  BattleCredential battle;
};

}  // namespace
}  // namespace varnokast

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnokast;
  if (size == 0) return 0;
  static const LogFilter filter = AbortOnErrors();
  static Target& target = *new Target;
  const std::string text = target.Prepared(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (data[0] & 1) {
    target.Handle(data[0] & 2 ? HttpMethod::Get : HttpMethod::Post, text);
  } else {
    target.Send(text);
  }
  target.Tick();
  return 0;
}
