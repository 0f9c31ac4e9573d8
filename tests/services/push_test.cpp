/*
 * Checks that events published by the services reach the right game in order, survive a dropped
 * stream and show in who counts as online. The Push tests drive games and services together
 * through the rig's frames, so nothing arrives until a test steps or runs the rig. SignIn wires a
 * Game's counters to the runtime's push events, Note publishes to that player, and the services'
 * reachable flag cuts and restores the streams. The PushOverHttp tests use a real HttpServer on
 * its own thread instead, and wait in real time.
 */
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/online/client/authentication.h"
#include "platform/online/client/push_events.h"
#include "platform/online/web/curl_transport.h"
#include "services/http/http_server.h"
#include "support/rig.h"
#include "support/services_process.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

/// Games that hear the services' events.
class Push : public testing::Test {
 protected:
  /// A signed-in game whose stream is open, with what it heard of the kind "note".
  struct Game {
    Runtime* runtime = nullptr;
    std::string playerId;
    std::vector<std::string> heard;
    int opened = 0;
    int missed = 0;
  };

  // Returns only once the stream is open, so a test may publish right after it. The handlers keep
  // a reference to game, which must therefore stay in place while frames run.
  void SignIn(Game& game, const std::string& name) {
    game.runtime = &rig.Start(name);
    services.Attach(*game.runtime);
    Authentication& authentication = Authentication::Current();
    const Task<> signingIn = authentication.SignInAnonymously(true);
    rig.RunUntil([&] { return signingIn.Done(); });
    game.playerId = authentication.PlayerId();
    PushEvents& push = PushEvents::Current();
    push.Start();
    // No frame runs between Start and these registrations, so the first opening is counted as
    // well.
    push.On("note").Add([&game](const Node& data) { game.heard.push_back(ReadAs<std::string>(data)); });
    push.onOpened.Add([&game] { ++game.opened; });
    push.onMissed.Add([&game] { ++game.missed; });
    // The runtime is chosen again on each check, because Current depends on it and two games may
    // be running.
    rig.RunUntil([&] { return On(*game.runtime), PushEvents::Current().IsOpen(); });
  }

  // Publish takes the data as JSON text, so the plain text is turned into a JSON string that the
  // handler in SignIn can read back.
  void Note(const Game& game, const std::string& text) { services->push.Publish(game.playerId, "note", ToJson(text)); }

  /// The services cannot be reached for that long: every stream drops, and games try again.
  void Blip(float seconds) {
    // On return the services can be reached again, but no frame has run since, so callers must
    // still wait for the game to reconnect.
    services.reachable = false;
    rig.Run(seconds);
    services.reachable = true;
  }

  // Must stay above services, whose initializer uses it: members are built in the order they are
  // declared.
  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
};

TEST_F(Push, EventsArriveInOrderInALaterFrameAndOnlyAtTheirPlayer) {
  Game ana;
  Game ben;
  SignIn(ana, "ana");
  SignIn(ben, "ben");
  for (const char* text : {"one", "two", "three"}) Note(ana, text);
  // Publishing alone delivers nothing, even with the stream open; the handlers run in the frames
  // stepped next.
  EXPECT_TRUE(ana.heard.empty());
  rig.Step(2);
  EXPECT_THAT(ana.heard, testing::ElementsAre("one", "two", "three"));
  EXPECT_TRUE(ben.heard.empty());
}

TEST_F(Push, AGameThatReconnectsGetsWhatItMissedOnceAndStaysOnline) {
  Game ana;
  SignIn(ana, "ana");
  std::vector<bool> changes;
  // Added after the sign-in, so the first going online is not in the list and any entry comes from
  // the blip.
  services->push.OnConnectionChanged([&](const std::string&, bool connected) { changes.push_back(connected); });
  Note(ana, "before");
  rig.Step(2);

  services.reachable = false;
  rig.Step(2);
  On(*ana.runtime);
  EXPECT_FALSE(PushEvents::Current().IsOpen());
  // Published while no stream is open, so it can only arrive by being kept and sent again on
  // reconnecting, ahead of "after".
  Note(ana, "during");
  rig.Run(3);
  services.reachable = true;
  rig.RunUntil([&] { return PushEvents::Current().IsOpen(); });
  Note(ana, "after");
  rig.Step(2);

  EXPECT_THAT(ana.heard, testing::ElementsAre("before", "during", "after"));
  // One opening from SignIn and one from the reconnect.
  EXPECT_EQ(ana.opened, 2);
  EXPECT_EQ(ana.missed, 0);
  EXPECT_TRUE(changes.empty()) << "a blip shorter than the grace counted as going offline";
  EXPECT_TRUE(services->push.IsConnected(ana.playerId));
}

TEST_F(Push, AGameWhoseStreamStaysClosedGoesOfflineAndComesBackOnline) {
  Game ana;
  SignIn(ana, "ana");
  std::vector<bool> changes;
  services->push.OnConnectionChanged([&](const std::string& playerId, bool connected) {
    EXPECT_EQ(playerId, ana.playerId);
    changes.push_back(connected);
  });
  // One second more than the grace, so the player has gone offline by the time Blip returns.
  Blip(static_cast<float>(services->configuration.push.offlineAfterSeconds) + 1);
  EXPECT_THAT(changes, testing::ElementsAre(false));
  EXPECT_FALSE(services->push.IsConnected(ana.playerId));
  rig.RunUntil([&] { return services->push.IsConnected(ana.playerId); });
  EXPECT_THAT(changes, testing::ElementsAre(false, true));

  On(*ana.runtime);
  // The services stay reachable here, so a game that still tried would reconnect within the wait
  // and the checks below would fail.
  Authentication::Current().onSignedOut.Raise();
  rig.Run(static_cast<float>(services->configuration.push.offlineAfterSeconds) + 1);
  EXPECT_FALSE(services->push.IsConnected(ana.playerId));
  EXPECT_EQ(services->push.OpenStreams(), 0u);
}

TEST_F(Push, AGameThatWasAwayLongerThanTheEventsAreKeptIsToldToFetchAfresh) {
  services->configuration.push.keptEvents = 2;
  Game ana;
  SignIn(ana, "ana");
  services.reachable = false;
  rig.Step(2);
  // With two events kept, the third pushes out "one": the game is told once that it missed
  // something, and still gets "two" and "three".
  for (const char* text : {"one", "two", "three"}) Note(ana, text);
  services.reachable = true;
  On(*ana.runtime);
  rig.RunUntil([&] { return PushEvents::Current().IsOpen(); });
  rig.Step(2);
  EXPECT_EQ(ana.missed, 1);
  EXPECT_THAT(ana.heard, testing::ElementsAre("two", "three"));
}

TEST_F(Push, AnEventThatCannotBeReadIsLoggedAndDroppedAndTheNextStillArrives) {
  Game ana;
  SignIn(ana, "ana");
  const ExpectLog unreadable("could not be read");
  services->push.Publish(ana.playerId, "note", "{\"unclosed\":");
  // The JSON holds an escaped line break, which becomes a real one only when the game reads it.
  services->push.Publish(ana.playerId, "note", "\"multi\\nline\"");
  Note(ana, "fine");
  rig.Step(2);
  EXPECT_THAT(ana.heard, testing::ElementsAre("multi\nline", "fine"));
}

TEST_F(Push, AStreamNeedsAValidTokenAndAGet) {
  const std::string url = "http://services.test";
  // The forged POST gets 405 and not 401, which shows that the method is judged before the token.
  for (const auto& [method, bearer, status] :
       {std::tuple{HttpMethod::Get, "forged", 401}, std::tuple{HttpMethod::Get, "", 401},
        std::tuple{HttpMethod::Post, "forged", 405}}) {
    const StreamReply reply =
        (*services).OpenStream({.method = method, .path = paths::kPushStream, .bearer = bearer}).value();
    EXPECT_FALSE(reply.stream);
    EXPECT_EQ(reply.refusal.status, status);
  }
}

/// A stream that says one thing, then waits to be told more.
class Scripted : public ServiceStream {
 public:
  // Leaves next empty, so the text is handed over once and later calls return an empty string.
  std::string Take() override { return std::exchange(next, {}); }
  std::string next = ": open\n\nid: 7\nevent: note\ndata: \"hello\"\n\n";
};

// The real server and the real client, on a thread of the server's own.
TEST(PushOverHttp, AStreamIsWrittenAsItComesAndARefusalEndsIt) {
  // Atomic because this thread clears it while the server's thread reads it to decide whether to
  // go on.
  std::atomic<bool> serving = true;
  HttpServer server(
      "127.0.0.1:0", [](const ServiceRequest&) { return ServiceWork([] { return HttpResponse{200, "{}"}; }); }, {},
      [](const ServiceRequest& request) -> std::optional<StreamReply> {
        if (request.path != "/stream") return std::nullopt;
        if (request.bearer != "good") return StreamReply{.refusal = {401, "{}"}};
        EXPECT_EQ(request.lastEventId, "6");
        return StreamReply{.stream = std::make_unique<Scripted>()};
      });
  std::thread thread([&] { server.Run([&] { return serving.load(); }); });

  const std::unique_ptr<HttpTransport> transport = MakeCurlTransport();
  std::string received;
  std::optional<HttpResponse> refused;
  transport->Open(
      {.url = server.Url() + "/stream", .bearer = "good", .lastEventId = "6"},
      [&](std::string_view bytes) { received += bytes; }, [](HttpResponse) { ADD_FAILURE(); });
  const uint64_t other = transport->Open(
      {.url = server.Url() + "/stream", .bearer = "bad"}, [](std::string_view) { ADD_FAILURE(); },
      [&](HttpResponse response) { refused = std::move(response); });
  // The text and the refusal may come in either order, so the loop waits for both, for ten seconds
  // at most.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while ((!received.ends_with("\n\n\n") && received.size() < 40) || !refused) {
    transport->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << received;
  }
  // The transport hands on the stream's bytes as they are, comment line and field names included,
  // without parsing events.
  EXPECT_EQ(received, ": open\n\nid: 7\nevent: note\ndata: \"hello\"\n\n");
  EXPECT_EQ(refused->status, 401);
  // The refusal has already ended this stream, and closing it again must do no harm. The accepted
  // one is still open when the server is told to stop.
  transport->Close(other);
  serving = false;
  thread.join();
}

// Calls that the network threads answer by themselves keep a connection from counting as quiet, while one that sends
// nothing is still let go of.
TEST(PushOverHttp, AConnectionAnsweredAtOnceStaysWhileAQuietOneGoes) {
  using namespace std::chrono_literals;
  constexpr auto kQuiet = 300ms;
  std::atomic<bool> serving = true;
  HttpServer server("127.0.0.1:0", [](const ServiceRequest&) { return PreparedCall(HttpResponse{200, "{}"}); },
                    {.requestTime = kQuiet});
  std::thread thread([&] { server.Run([&] { return serving.load(); }); });
  const int busy = ConnectToLoopback(server.Url());
  const int quiet = ConnectToLoopback(server.Url());
  // Bounds every read below: after 20 seconds without data read gives -1, which fails the checks
  // instead of hanging the test.
  const timeval patience{.tv_sec = 20};
  setsockopt(busy, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(quiet, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

  const std::string request = "POST /call HTTP/1.1\r\nContent-Length: 0\r\n\r\n";
  // A failed ASSERT returns only from this lambda, so the closing and joining below still happen.
  // Destroying a thread that was not joined would end the whole process.
  const auto call = [&] {
    const auto began = std::chrono::steady_clock::now();
    int answered = 0;
    // Five times 300 ms is 1.5 seconds, long enough for the limit to pass several times on both
    // connections.
    while (std::chrono::steady_clock::now() - began < 5 * kQuiet) {
      ASSERT_EQ(write(busy, request.data(), request.size()), std::ssize(request));
      std::string answer;
      std::array<char, 512> chunk;
      // An answer may arrive in pieces, so reading goes on until its body is complete, before the
      // next request is sent.
      while (!answer.ends_with("{}")) {
        const ssize_t count = read(busy, chunk.data(), chunk.size());
        ASSERT_GT(count, 0) << "the busy connection was dropped after " << answered << " answers";
        answer.append(chunk.data(), count);
      }
      ++answered;
    }
    char unread = 0;
    // A read of 0 means that the server closed the connection; running out of patience would give
    // -1.
    EXPECT_EQ(read(quiet, &unread, 1), 0) << "the quiet connection was not let go of";
  };
  call();
  close(busy);
  close(quiet);
  serving = false;
  thread.join();
}

}  // namespace
}  // namespace varnokast
