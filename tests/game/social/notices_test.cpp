/*
 * Sends notices over a real loopback socket and checks the bytes of the HTTP request as they
 * arrive. One thread does it all: `Receive` keeps the rig running while it polls the socket, so
 * sender and receiver advance together.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <thread>

#include "game/account/notices/send_messages_to_discord.h"
#include "platform/online/client/authentication.h"
#include "platform/online/web/curl_transport.h"
#include "platform/online/web/web.h"
#include "support/rig.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

/// Stands where the chat service would, on a loopback port.
class Webhook {
 public:
  // The port is left at zero, so the system picks a free one and `getsockname` reads it back for
  // the url. The listener is already open here, as member initializers run before the constructor
  // body.
  Webhook() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 4);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}/hook", ntohs(address.sin_port));
  }
  ~Webhook() { close(listener); }

  /// The next whole request. A notice ends with a full stop.
  std::string Receive(Rig& rig) const {
    int connection = -1;
    std::string request;
    rig.RunUntil([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (connection < 0) connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
      char bytes[1024];
      // Until a connection or data is there, `read` returns -1; clamping to 0 keeps that from
      // becoming a huge length.
      request.append(bytes, std::max<ssize_t>(read(connection, bytes, sizeof bytes), 0));
      return request.ends_with("%2E");
    });
    close(connection);
    return request;
  }

  std::string url;

 private:
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
};

TEST(Notices, ArePostedAsOneFormFieldWithNamesThatCannotMentionLinkOrFormat) {
  const Webhook webhook;
  Rig rig;
  // Both notices below arrive at the url given under this one key.
  rig.Shared<TestServices>().Attach(rig.Start("phone", {{"discordWebHookBattle1vs1Search", webhook.url}}));
  auto& notifier = Add<SendMessagesToDiscord>();
  const Task<> signIn = Authentication::Current().SignInAnonymously(true);
  rig.RunUntil([&] { return signIn.Done(); });
  const Task<std::string> rename = Authentication::Current().UpdatePlayerName("Iñaki");
  rig.RunUntil([&] { return rename.Done(); });
  // Swapped in only after sign-in and renaming are done, so neither depends on the real transport.
  Web::Current().SetTransport(MakeCurlTransport());

  notifier.SendMessageToDiscordSomeOneSearchBattle4vsAll();
  const std::string search = webhook.Receive(rig);
  EXPECT_THAT(search, testing::StartsWith("POST /hook "));
  EXPECT_THAT(search, testing::HasSubstr("application/x-www-form-urlencoded"));
  // The blank line directly before `content=` shows it is the first field; ñ travels as its two
  // UTF-8 bytes, C3 B1.
  EXPECT_THAT(search,
              testing::EndsWith("\r\ncontent=%2A%2AI%C3%B1aki%2A%2A%20esta%20buscando%20batalla%204%20vs%20all%2E"));

  // The name shrinks to `everyone`, losing the at sign, the asterisks and `#12#3`. The second
  // loses its colon, slashes and ampersand, and its dot and underscore gain a backslash:
  // `httpa\.b\_x`.
  notifier.SendMessageToDiscordBattle1vs1Result("@everyone**#12#3", "http://a.b&_x");
  EXPECT_THAT(
      webhook.Receive(rig),
      testing::EndsWith("\r\ncontent=%2A%2Aeveryone%2A%2A%20destruyo%20el%20imperio%20de%20httpa%5C%2Eb%5C%5Fx%2E"));
}

}  // namespace
}  // namespace varnokast
