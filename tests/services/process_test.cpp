#include <unistd.h>

#include <csignal>
#include <thread>

#include "game/account/records/cloud_replies.h"
#include "game/account/records/wrapper_player_cloud_data.h"
#include "platform/base/files.h"
#include "platform/online/hosting/local_services.h"
#include "platform/online/protocol/lobbies.h"
#include "platform/online/protocol/paths.h"
#include "support/rig.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

using namespace std::chrono_literals;

TEST(ServicesProgram, KeepsEveryAcknowledgedWriteThroughAKill) {
  const TemporaryFolder folder;
  std::string token;
  int acknowledged = 0;
  {
    ServicesProcess services(folder.Path());
    token = services.SignIn();
    const auto save = [&](int color) {
      return services
          .Post(paths::CloudModule(kVarnokastBackend, "SavePlayerCloudData"),
                fmt::format(R"({{"argWrapperEmpireCustomColorPendingToSave": {{"colorHexagesimalCode": "{:06}"}}}})",
                            color),
                token)
          .Succeeded();
    };
    ASSERT_TRUE(save(++acknowledged));
    const std::jthread killer(
        [id = services.Process().Id()] { std::this_thread::sleep_for(150ms), kill(id, SIGKILL); });
    while (save(acknowledged + 1)) ++acknowledged;
  }

  ServicesProcess again(folder.Path());
  const HttpResponse answer = again.Post(paths::CloudModule(kVarnokastBackend, "GetPlayerCloudData"), "{}", token);
  const int stored =
      std::stoi(FromJson<WrapperPlayerCloudData>(answer.body).value().CosmeticsOf(0)->empireCustomColor.value());
  EXPECT_THAT(stored, testing::AnyOf(acknowledged, acknowledged + 1));

  again.Process().Signal(SIGTERM);
  EXPECT_EQ(again.Process().Wait(), 0);
  EXPECT_THAT(ReadFile(folder.Path() + "/services.log").value(), testing::Not(testing::HasSubstr(token)));
}

TEST(ServicesProgram, AnswersDespiteIdleHalfSentAndBrokenRequests) {
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  const auto send = [&](std::string_view text) {
    const int connection = ConnectToLoopback(services.Url());
    EXPECT_EQ(write(connection, text.data(), text.size()), std::ssize(text));
    return connection;
  };
  std::vector<int> loiterers;
  for (int count = 0; count < 300; ++count)
    loiterers.push_back(send(count % 2 ? "" : "POST /v1/player/name HTTP/1.1\r\nHo"));

  const std::pair<std::string, std::string> cases[] = {
      {"\x01\x02 not a request\r\n\r\n", "400"},
      {"POST /v1/environment HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n", "413"},
      {"POST /v1/environment HTTP/1.1\r\nContent-Length: 20000\r\n\r\n" + std::string(20000, '['), "400"},
      {"GET /../services.sqlite HTTP/1.1\r\n\r\n", "404"},
  };
  for (const auto& [request, status] : cases) {
    loiterers.push_back(send(request));
    std::string answer(12, ' ');
    EXPECT_EQ(read(loiterers.back(), answer.data(), answer.size()), 12);
    EXPECT_EQ(answer, "HTTP/1.1 " + status);
  }
  EXPECT_FALSE(services.SignIn().empty());
  for (const int connection : loiterers) close(connection);
}

TEST(LocalServices, AreSharedByTheGamesOfAMachineAndEndWithTheLast) {
  const TemporaryFolder folder;
  ServicesFolder watched(folder.Path());
  auto first = std::make_unique<LocalServices>(folder.Path());
  auto second = std::make_unique<LocalServices>(folder.Path());
  const std::string url = first->Join();
  EXPECT_EQ(second->Join(), url);

  first.reset();
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(watched.serving.TryExclusive());
  second.reset();
  for (int wait = 0; wait < 500 && !watched.serving.TryExclusive(); ++wait) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(watched.serving.TryExclusive());
}

}  // namespace
}  // namespace varnokast

namespace varnokast {
namespace {

/// Lobby passwords are hashed away from the thread that serves, so other calls are answered meanwhile.
TEST(ServicesProgram, AnswersOthersWhileItChecksLobbyPasswords) {
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  const std::string host = services.SignIn(0);
  const HttpResponse created = services.Post(paths::kCreateLobby, R"({"name": "Mesa", "password": "secreto1"})", host);
  ASSERT_TRUE(created.Succeeded()) << created.body;
  const std::string id = ReadAs<Lobby>(ParseJson(created.body)).id;

  std::atomic<int> joinsAnswered = 0;
  std::vector<std::jthread> guests;
  for (int guest = 1; guest <= 3; ++guest) {
    guests.emplace_back([&, token = services.SignIn(guest), guest] {
      ServicesClient client(services.Url());
      const HttpResponse joined = client.Post(
          paths::kJoinLobby,
          fmt::format(R"({{"id": "{}", "password": "{}"}})", id, guest == 3 ? "secreto1" : "otro0000"), token);
      EXPECT_EQ(joined.status, guest == 3 ? 200 : 403) << joined.body;
      ++joinsAnswered;
    });
  }
  std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(services.Post(paths::kQueryLobbies, "{}", host).Succeeded());
  EXPECT_LT(joinsAnswered, 3);
  guests.clear();
  EXPECT_EQ(joinsAnswered, 3);
}

}  // namespace
}  // namespace varnokast
