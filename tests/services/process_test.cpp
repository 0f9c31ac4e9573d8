/*
 * Runs the services as a real program and judges them from outside, by their HTTP answers, exit
 * codes, log and database file. Most tests give a ServicesProcess a temporary folder and talk to
 * it through HTTP or bare sockets. What must outlive a process is in that folder, so a second
 * start on it, or on a copy of its database, shows what was kept. Signals stop, replace or kill
 * the program, and the order matters: a file is damaged or checked only once its process has been
 * waited for. One test covers LocalServices, through which games share the services of a machine.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "game/account/records/cloud_replies.h"
#include "game/account/records/wrapper_player_cloud_data.h"
#include "platform/base/files.h"
#include "platform/online/hosting/local_services.h"
#include "platform/online/protocol/lobbies.h"
#include "platform/online/protocol/messages.h"
#include "platform/online/protocol/paths.h"
#include "services/services.h"
#include "services/storage/database.h"
#include "support/rig.h"
#include "support/services_process.h"
#include "support/virtual_display.h"

namespace varnokast {
namespace {

using namespace std::chrono_literals;

/// Several players save a new colour each, one call after another, while the services are killed at a random moment,
/// again and again. Whatever was acknowledged must be there after each kill, in a file that SQLite finds sound.
TEST(ServicesProgram, KeepsEveryAcknowledgedWriteThroughKills) {
  constexpr int kPlayers = 8;
  constexpr int kKills = 4;
  const TemporaryFolder folder;
  const std::string saving = paths::CloudModule(kVarnokastBackend, "SavePlayerCloudData");
  // The colour serves as a counter: 7 is saved as "000007", which std::stoi reads back as 7.
  const auto colourOf = [](int number) {
    return fmt::format(R"({{"argWrapperEmpireCustomColorPendingToSave": {{"colorHexagesimalCode": "{:06}"}}}})",
                       number);
  };
  // Filled in the first round only, so the later rounds also need tokens from before a kill to
  // stay good.
  std::vector<std::string> tokens;
  // The highest number known to be saved for each player. A writer thread touches only its own
  // player's element, and the main thread reads them after the writers have been joined, so no
  // lock is needed.
  std::vector<int> acknowledged(kPlayers, 0);
  std::mt19937 random(std::random_device{}());
  // Four kills take five rounds: rounds 0 to 3 end in a kill, and round 4 only starts the services
  // again and checks what the last kill left.
  for (int round = 0; round <= kKills; ++round) {
    ServicesProcess services(folder.Path());
    if (tokens.empty()) {
      for (int player = 0; player < kPlayers; ++player) tokens.push_back(services.SignIn(player));
    }
    for (int player = 0; player < kPlayers; ++player) {
      const HttpResponse answer =
          services.Post(paths::CloudModule(kVarnokastBackend, "GetPlayerCloudData"), "{}", tokens[player]);
      const std::optional<std::string> colour =
          FromJson<WrapperPlayerCloudData>(answer.body).value().CosmeticsOf(0)->empireCustomColor;
      // A player who has saved nothing yet has no colour, which counts as 0.
      const int stored = colour ? std::stoi(*colour) : 0;
      // The call that was under way when the services died may have been kept or not.
      EXPECT_THAT(stored, testing::AnyOf(acknowledged[player], acknowledged[player] + 1))
          << "player " << player << " after kill " << round;
      // Goes on from what was stored. If 12 was acknowledged and 13 is found, the next save is 14;
      // saving 13 again could not be told from the leftover.
      acknowledged[player] = stored;
    }
    if (round == kKills) break;

    std::vector<std::jthread> players;
    for (int player = 0; player < kPlayers; ++player) {
      // The player's number is copied, since the loop moves on while the thread runs; the rest is
      // shared by reference.
      players.emplace_back([&, player] {
        ServicesClient client(services.Url());
        // The number rises only after a successful answer, so it never runs ahead of what was
        // acknowledged. The first failed call, normally the kill, ends the thread.
        while (client.Post(saving, colourOf(acknowledged[player] + 1), tokens[player]).Succeeded()) {
          ++acknowledged[player];
        }
      });
    }
    // Between 100 and 499 ms, so the kills fall at different points of the writes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 400));
    // SIGKILL cannot be caught, so the services get no chance to finish or flush anything.
    kill(services.Process().Id(), SIGKILL);
    services.Process().Wait();
    // Joins the writers, which must come after the kill: they go on for as long as their calls
    // succeed, so joining them earlier would wait without end.
    players.clear();

    // Opened only now that the killed process is gone, and closed at the end of the round, before
    // the next start.
    Database database(folder.Path() + "/services.sqlite");
    EXPECT_EQ(database.Text("PRAGMA integrity_check", {}), "ok") << "after kill " << round;
  }
  // Each kill can add at most one save that was never acknowledged, so four kills account for at
  // most 4. A count of 5 or more proves that acknowledged writes took part.
  EXPECT_THAT(acknowledged, testing::Each(testing::Gt(kKills)));
}

/// The services refuse to start on data that they must not serve from, naming the file and what is wrong with it; a
/// single record that cannot be read is no reason not to serve everyone else.
TEST(ServicesProgram, RefuseDamagedDataOrServeAroundIt) {
  // One way to spoil a stopped database. The function gets the file and the id of the player whose
  // record may be spoilt.
  struct Damage {
    const char* name;
    std::function<void(const std::string& file, const std::string& player)> done;
    const char* refusal;  ///< empty when the services must start
  };
  // Makes a damage out of one SQL statement with one bound value, the player's id. Statements that
  // do not concern a player take it in an added OR, so that the same call fits them all.
  const auto change = [](const char* sql) {
    return [sql](const std::string& file, const std::string& player) {
      Database database(file);
      database.Execute(sql, {player});
      database.Commit();
    };
  };
  const Damage damages[] = {
      {"not a database",
       [](const std::string& file, const std::string&) {
         // SQLite's write-ahead log belongs to the file that is about to be replaced, so it goes
         // too. Removing it is no error when there is none.
         std::filesystem::remove(file + "-wal");
         WriteFileAtomically(file, std::string(8192, 'x'));
       },
       "cannot be opened as a database"},
      {"a table's page overwritten",
       [](const std::string& file, const std::string&) {
         // The inner block closes the database before the raw bytes are written beneath it.
         int64_t page = 0;
         {
           Database database(file);
           page = database.Integer("SELECT rootpage FROM sqlite_master WHERE name = 'identities'", {}).value();
         }
         std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
         // SQLite counts pages from 1, so page 5 begins at byte 16384. This relies on pages of
         // 4096 bytes.
         bytes.seekp((page - 1) * 4096);
         bytes << std::string(64, '\x7f');
       },
       "is damaged"},
      {"empty seed", change("UPDATE keys SET value = '' WHERE name = 'seed' OR name = ?"), "empty signing seed"},
      {"short seed", change("UPDATE keys SET value = 'abc' WHERE name = 'seed' OR name = ?"), "not 64 hex digits"},
      {"newer data", change("UPDATE migrations SET version = 99 WHERE area = 'accounts' OR area = ?"),
       "comes from a newer version"},
      {"unreadable record", change("UPDATE player_records SET record = '{\"wrapper' WHERE player_id = ?"), ""},
  };
  // Every damage gets a folder of its own, with a sound database written by a real run, which is
  // then stopped, damaged and started again.
  for (const Damage& damage : damages) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/services.sqlite";
    std::string damaged;
    std::string damagedId;
    std::string healthy;
    {
      ServicesProcess services(folder.Path());
      // Player 0 is the one whose record may be damaged, player 1 the one who must still be
      // served. Both get the same nickname, so that a record served intact can be recognised.
      for (int player = 0; player < 2; ++player) {
        const std::string token = services.SignIn(player);
        services.Post(paths::CloudModule(kVarnokastBackend, "SetPlayerNicknameChanged"),
                      R"({"argPlayerNickname": "Sound"})", token);
        (player == 0 ? damaged : healthy) = token;
      }
      // The helper's sign-in gives a token, while the damage needs the player's id, so the reply
      // is read here in full. It has to reach the same account as player 0, or the wrong record
      // would be spoilt.
      damagedId = FromJson<SignInReply>(services
                                            .Post(paths::kSignInAnonymously,
                                                  fmt::format(R"({{"secret": "{:040}", "createAccount": true}})", 0))
                                            .body)
                      ->playerId;
      // An orderly stop, waited for, so that nothing else has the file open while it is damaged.
      services.Process().Signal(SIGTERM);
      ASSERT_EQ(services.Process().Wait(), 0);
    }
    damage.done(file, damagedId);
    if (*damage.refusal) {
      // A start that fails throws, with a text that must name both the file and the fault. Getting
      // past the constructor is the failure here.
      try {
        ServicesProcess services(folder.Path());
        ADD_FAILURE() << damage.name << ": the services started";
      } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(damage.refusal)))
            << damage.name;
      }
      continue;
    }
    ServicesProcess services(folder.Path());
    const std::string reading = paths::CloudModule(kVarnokastBackend, "GetPlayerCloudData");
    EXPECT_THAT(services.Post(reading, "{}", healthy).body, testing::HasSubstr("Sound")) << damage.name;
    // The player with the unreadable record is still answered with success; the log is where the
    // trouble must show.
    EXPECT_EQ(services.Post(reading, "{}", damaged).status, 200) << damage.name;
    EXPECT_THAT(ReadFile(folder.Path() + "/services.log").value(), testing::HasSubstr("cannot be read"));
  }
}

TEST(ServicesProgram, KeepNoTokenInTheirLog) {
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  const std::string token = services.SignIn();
  // Sends the token with a call, so that it had a chance to reach the log both when it was issued
  // and when it was used.
  services.Post(paths::CloudModule(kVarnokastBackend, "GetPlayerCloudData"), "{}", token);
  // The log is read after the program has ended, when nothing more can be added to it.
  services.Process().Signal(SIGTERM);
  EXPECT_EQ(services.Process().Wait(), 0);
  EXPECT_THAT(ReadFile(folder.Path() + "/services.log").value(), testing::Not(testing::HasSubstr(token)));
}

TEST(ServicesProgram, AreBackedUpWhileTheyWriteAndRestoreToTheSameRecords) {
  const TemporaryFolder folder;
  const std::string data = folder.Path() + "/data";
  const std::string backup = folder.Path() + "/varnokast.sqlite";
  const std::string path = paths::CloudModule(kVarnokastBackend, "SavePlayerCloudData");
  // Turns a record's colour back into the number that was saved. It throws when the record cannot
  // be read or has no colour.
  const auto colorIn = [](const HttpResponse& record) {
    return std::stoi(FromJson<WrapperPlayerCloudData>(record.body).value().CosmeticsOf(0)->empireCustomColor.value());
  };
  std::string token;
  std::atomic<int> acknowledged = 0;
  int before = 0;
  int after = 0;
  {
    ServicesProcess services(data);
    token = services.SignIn();
    // Declared before the writer, which is destroyed first and so joined while this flag and the
    // services still exist.
    std::atomic<bool> writing = true;
    std::jthread writer([&] {
      ServicesClient client(services.Url());
      const auto body = R"({{"argWrapperEmpireCustomColorPendingToSave": {{"colorHexagesimalCode": "{:06}"}}}})";
      // Saves 1, 2, 3 and so on, counting each only once it is acknowledged. The format is a
      // variable and not a constant, so it is passed through fmt::runtime.
      while (writing && client.Post(path, fmt::format(fmt::runtime(body), acknowledged + 1), token).Succeeded()) {
        ++acknowledged;
      }
    });
    while (acknowledged < 20) std::this_thread::sleep_for(1ms);
    // Read before the backup begins: whatever was acknowledged by now must be in the copy.
    before = acknowledged;
    // A second run of the program makes the backup from the same data folder while the first still
    // serves and the writer goes on.
    ChildProcess backingUp({ProgramFolder() + "/varnokast-services", "--data", data, "--backup", backup});
    EXPECT_EQ(backingUp.Wait(), 0);
    // Read once the backup has ended, which bounds from above what it can hold.
    after = acknowledged;
    writing = false;
  }
  // Exactly the owner's reading and writing and nothing more, since the copy holds the signing
  // keys.
  EXPECT_EQ(std::filesystem::status(backup).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A restore is the copy alone in a data folder of its own.
  const std::string restored = folder.Path() + "/restored";
  std::filesystem::create_directories(restored);
  std::filesystem::copy_file(backup, restored + "/services.sqlite");
  ServicesProcess again(restored);
  // The signing keys came with it, so the token of before is good.
  const HttpResponse record = again.Post(paths::CloudModule(kVarnokastBackend, "GetPlayerCloudData"), "{}", token);
  ASSERT_TRUE(record.Succeeded()) << record.body;
  // With 25 acknowledged before and 40 after, anything from 25 to 41 is right. The one extra is a
  // save that was stored when the backup took it but not yet counted here.
  EXPECT_THAT(colorIn(record), testing::AllOf(testing::Ge(before), testing::Le(after + 1)));
}

/// A party that two players agreed to still takes the partner along after the services were restarted.
TEST(ServicesProgram, KeepPartiesThroughARestart) {
  const TemporaryFolder folder;
  const std::string data = folder.Path() + "/data";
  // Friends are added by name, while messages and tickets go by id, so both are kept along with
  // the token.
  struct Account {
    std::string id;
    std::string name;
    std::string token;
  };
  // Signs in with a secret made from the number, padded to forty digits, so different numbers give
  // different accounts. The name takes a second call, made with the new token.
  const auto account = [](ServicesProcess& services, int number) {
    const SignInReply reply =
        FromJson<SignInReply>(services
                                  .Post(paths::kSignInAnonymously,
                                        fmt::format(R"({{"secret": "{:040}", "createAccount": true}})", number))
                                  .body)
            .value();
    return Account{reply.playerId,
                   FromJson<std::string>(services.Post(paths::kPlayerName, "{}", reply.accessToken).body).value(),
                   reply.accessToken};
  };
  // The inner message is a string that itself holds JSON, here an empty object.
  const auto message = [](const Account& to, int kind) {
    return fmt::format(R"({{"playerId": "{}", "message": {{"messageType": {}, "message": "{{}}"}}}})", to.id, kind);
  };
  MatchTicketRequest ticket{.queueName = "QueueBattle2vs2"};
  Account ana;
  Account ben;
  {
    ServicesProcess services(data);
    ana = account(services, 1);
    ben = account(services, 2);
    // Each adds the other before any message is sent, so the friendship stands on both sides.
    EXPECT_TRUE(services.Post(paths::kAddFriend, fmt::format(R"({{"name": "{}"}})", ben.name), ana.token).Succeeded());
    EXPECT_TRUE(services.Post(paths::kAddFriend, fmt::format(R"({{"name": "{}"}})", ana.name), ben.token).Succeeded());
    // The order counts: ana's message goes to ben first, and his to her answers it. Both are sent
    // before the block ends and stops the services.
    EXPECT_TRUE(services.Post(paths::kMessageFriend, message(ben, 1), ana.token).Succeeded());
    EXPECT_TRUE(services.Post(paths::kMessageFriend, message(ana, 5), ben.token).Succeeded());
  }
  for (const std::string& id : {ana.id, ben.id}) ticket.players.push_back({id, ToNode(WrapperPlayerInQueue{0})});
  ServicesProcess again(data);
  // Ana searches with ben on her ticket, though he has sent nothing to the new process. Success
  // means that their agreement was read back from the data folder.
  const HttpResponse search = again.Post(paths::kCreateMatchTicket, ToJson(ticket), ana.token);
  EXPECT_EQ(search.status, 200) << search.body;
}

TEST(ServicesProgram, AnswersDespiteIdleHalfSentAndBrokenRequests) {
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  // Writes raw text, complete or not, and leaves the connection open for the caller to read from
  // and close.
  const auto send = [&](std::string_view text) {
    const int connection = ConnectToLoopback(services.Url());
    EXPECT_EQ(write(connection, text.data(), text.size()), std::ssize(text));
    return connection;
  };
  std::vector<int> loiterers;
  // Of these 300 connections, half stay silent and half stop in the middle of a header line. All
  // stay open until the end of the test.
  for (int count = 0; count < 300; ++count)
    loiterers.push_back(send(count % 2 ? "" : "POST /v1/player/name HTTP/1.1\r\nHo"));

  // The second case announces a body that never comes, and must be refused by its announced length
  // alone. The third sends all the 20000 bytes that it announces, so it is refused for its
  // content, brackets nested 20000 deep.
  const std::pair<std::string, std::string> cases[] = {
      {"\x01\x02 not a request\r\n\r\n", "400"},
      {"POST /v1/environment HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n", "413"},
      {"POST /v1/environment HTTP/1.1\r\nContent-Length: 20000\r\n\r\n" + std::string(20000, '['), "400"},
      {"GET /../services.sqlite HTTP/1.1\r\n\r\n", "404"},
  };
  for (const auto& [request, status] : cases) {
    loiterers.push_back(send(request));
    // Twelve characters hold "HTTP/1.1 400": eight for the version, a space and three for the
    // status.
    std::string answer(12, ' ');
    EXPECT_EQ(read(loiterers.back(), answer.data(), answer.size()), 12);
    EXPECT_EQ(answer, "HTTP/1.1 " + status);
  }
  // With 304 connections made and none closed from this side, an ordinary player must still get
  // in.
  EXPECT_FALSE(services.SignIn().empty());
  for (const int connection : loiterers) close(connection);
}

TEST(ServicesProgram, OpenTheirLogAgainAtAHangUpAndSayHowBusyTheyAre) {
  const TemporaryFolder folder;
  const ServicesFolder files(folder.Path());
  const std::string log = folder.Path() + "/services.log";
  // Started directly so as to name the log file. Port 0 lets the system choose, so the address
  // must be read from the file that the services write once they listen.
  ChildProcess services(
      {ProgramFolder() + "/varnokast-services", "--listen", "127.0.0.1:0", "--data", folder.Path(), "--log", log});
  while (!std::filesystem::exists(files.UrlFile())) std::this_thread::sleep_for(2ms);
  ServicesClient client(ReadFile(files.UrlFile()).value());
  const auto health = [&] { return FromJson<ServicesHealth>(client.Post(paths::kHealth).body).value(); };
  // Compared as JSON with a default value, so every field that is written out must still be at its
  // start.
  EXPECT_EQ(ToJson(health()), ToJson(ServicesHealth{}));
  client.SignIn(1);
  EXPECT_EQ(health().playersSignedIn, 1u);

  // As a rotation of the logs does it.
  std::filesystem::rename(log, log + ".1");
  services.Signal(SIGHUP);
  EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(log); }));
  client.SignIn(2);
  // The count includes the player from before the signal, so the services went on running and did
  // not start afresh.
  EXPECT_EQ(health().playersSignedIn, 2u);
  EXPECT_TRUE(health().serving);
  services.Signal(SIGTERM);
  EXPECT_EQ(services.Wait(), 0);
  EXPECT_THAT(ReadFile(log + ".1").value(),
              testing::ContainsRegex("^20[0-9][0-9]-[01][0-9]-[0-3][0-9] .* Listening on"));
  // The last line is in the new file and the first in the renamed one, which shows that the log
  // was really switched.
  EXPECT_THAT(ReadFile(log).value(), testing::HasSubstr("Stopped"));
}

TEST(ServicesProgram, CountSignUpsByWhomTheProxyOfThisMachineForwardsFor) {
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  // The request is written by hand to carry the header that a proxy would add. It names the same
  // origin for every account, so only the account differs between calls.
  const auto signUp = [&](int account) {
    const std::string body = fmt::format(R"({{"secret": "{:040}", "createAccount": true}})", account);
    const std::string request = fmt::format(
        "POST {} HTTP/1.1\r\nHost: play.example.org\r\nX-Forwarded-For: 198.51.100.4, 203.0.113.9\r\n"
        "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
        paths::kSignInAnonymously, body.size(), body);
    const int connection = ConnectToLoopback(services.Url());
    EXPECT_EQ(write(connection, request.data(), request.size()), std::ssize(request));
    std::string answer(12, ' ');
    EXPECT_EQ(read(connection, answer.data(), answer.size()), 12);
    close(connection);
    // Skips "HTTP/1.1 " and leaves the three digits of the status.
    return answer.substr(9);
  };
  const ServicesConfiguration configuration = ServicesConfiguration::Load();
  // With a limit of 3, accounts 0, 1 and 2 would get in and account 3 would be turned away with
  // 429.
  for (int account = 0; account < configuration.signUps.perAddress; ++account) EXPECT_EQ(signUp(account), "200");
  EXPECT_EQ(signUp(configuration.signUps.perAddress), "429");
}

// As a scheduler would run it on another machine: with no start file, and an address and a port of that machine's own.
/// The status line of a GET to a port of this machine.
std::string StatusOfGet(uint16_t port, const std::string& path) {
  const int connection = ConnectToLoopback(fmt::format("http://127.0.0.1:{}", port));
  const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
  // MSG_NOSIGNAL makes a closed connection an error of this call; without it the SIGPIPE could end
  // the whole test program.
  send(connection, request.data(), request.size(), MSG_NOSIGNAL);
  std::string reply;
  char bytes[256];
  // Reads until the other side closes or fails, so it relies on a server that closes after its
  // answer. With no answer the result is empty, which a polling caller simply finds unequal.
  for (ssize_t received; (received = recv(connection, bytes, sizeof bytes, 0)) > 0;) reply.append(bytes, received);
  close(connection);
  return reply.substr(0, reply.find("\r\n"));
}

// The services that replace the ones that launched it still send players there.
TEST(ServicesProgram, SendPlayersWhereABattleServerThatReadItsInputSaysItListensAlsoOnceReplaced) {
  const TemporaryFolder folder;
  const ServicesFolder files(folder.Path());
  const BattlePorts ports;
  // A scheduler's probes of the server, on a TCP port of our stretch.
  const uint16_t probes = ports.Last() - 1;
  const std::string site = folder.Path() + "/site.yaml";
  WriteFileAtomically(
      site, fmt::format("matchmaking:\n  firstPort: {}\n  lastPort: {}\n  command: [\"{{programs}}/varnokast\", "
                        "--battle-server, \"-\", --address, battles.example.org, --port, \"{}\", --probes, \"{}\"]\n",
                        ports.First(), ports.Last() - 2, ports.Last(), probes));
  const std::string log = folder.Path() + "/services.log";
  // The replacement listens where the first did, as a deployment's does: that is where the battle looks for them. A
  // port of our stretch, since one of the system's range for clients may be another test's by then.
  const std::string listen = fmt::format("127.0.0.1:{}", ports.First());
  const auto start = [&] {
    // The file of an earlier run would end the wait below at once, before the new process listens.
    std::filesystem::remove(files.UrlFile());
    auto services =
        std::make_unique<ChildProcess>(std::vector<std::string>{ProgramFolder() + "/varnokast-services", "--listen",
                                                                listen, "--data", folder.Path(), "--config", site},
                                       ChildProcess::Options{.outputFile = log});
    while (!std::filesystem::exists(files.UrlFile())) {
      // A program that ended will never write the file, so its log is thrown as the reason and the
      // wait does not go on for ever.
      if (services->ExitStatus()) throw std::runtime_error(ReadFile(log).value_or("the services ended"));
      std::this_thread::sleep_for(2ms);
    }
    return services;
  };
  std::unique_ptr<ChildProcess> services = start();
  const std::string url = ReadFile(files.UrlFile()).value();
  ServicesClient client(url);

  std::vector<std::pair<std::string, std::string>> tickets;  // token, ticket
  // Two players in the queue for one against one, enough for a battle.
  for (int account = 1; account <= 2; ++account) {
    const auto reply =
        FromJson<SignInReply>(client
                                  .Post(paths::kSignInAnonymously,
                                        fmt::format(R"({{"secret": "{:040}", "createAccount": true}})", account))
                                  .body)
            .value();
    const MatchTicketRequest request{.players = {{reply.playerId, ToNode(WrapperPlayerInQueue{})}},
                                     .queueName = "QueueBattle1vs1"};
    const auto ticket =
        FromJson<MatchTicket>(client.Post(paths::kCreateMatchTicket, ToJson(request), reply.accessToken).body);
    ASSERT_TRUE(ticket);
    tickets.emplace_back(reply.accessToken, ticket->id);
  }
  MatchAssignment assignment;
  // Asks again with the first player's ticket for up to a minute. The last answer stays in the
  // outer variable for the checks that follow.
  EXPECT_TRUE(Eventually(
      [&] {
        const auto& [token, id] = tickets[0];
        assignment =
            FromJson<MatchAssignment>(client.Post(paths::kMatchTicketStatus, ToJson(MatchTicket{id}), token).body)
                .value_or(MatchAssignment{});
        return assignment.status != MatchStatus::InProgress;
      },
      60))
      << ReadFile(log).value_or("");
  EXPECT_EQ(assignment.status, MatchStatus::Found);
  EXPECT_EQ(assignment.address, "battles.example.org");
  EXPECT_EQ(assignment.port, ports.Last());
  const auto& [token, id] = tickets[1];
  const std::string address = fmt::format(R"({{"address": "battles.example.org", "port": {}}})", ports.Last());
  // The second player asks for admission by address and port alone, which the services must know
  // as those of a running battle.
  EXPECT_TRUE(client.Post(paths::kBattleTicket, address, token).Succeeded());
  // It told the services, so it is ready for its players, and healthy for as long as its frames run. The services
  // send players there as soon as they hear of it, and the server is ready once their answer has come back to it.
  std::string ready;
  EXPECT_TRUE(Eventually([&] { return (ready = StatusOfGet(probes, "/ready")) == "HTTP/1.1 200 OK"; }, 30)) << ready;
  EXPECT_EQ(StatusOfGet(probes, "/health"), "HTTP/1.1 200 OK");

  // This signal ends the services but not the battle they launched, which the replacement must
  // find again.
  services->Signal(SIGUSR2);
  EXPECT_EQ(services->Wait(), 0);
  services = start();
  // The same token and the same address go to the new process, so both the sign-in and the battle
  // have to be known to it.
  const HttpResponse ticket =
      ServicesClient(ReadFile(files.UrlFile()).value()).Post(paths::kBattleTicket, address, token);
  EXPECT_TRUE(ticket.Succeeded()) << ticket.body << ReadFile(log).value_or("");
  // Nobody comes, so the battle ends, and with it its command, which is all that a scheduler needs to see.
  EXPECT_TRUE(Eventually([&] { return ReadFile(log).value_or("").find(" is over") != std::string::npos; }, 40));
  EXPECT_THAT(ReadFile(log).value_or(""), testing::Not(testing::HasSubstr(" error ")));
  services->Signal(SIGTERM);
  EXPECT_EQ(services->Wait(), 0);
}

TEST(LocalServices, AreSharedByTheGamesOfAMachineAndEndWithTheLast) {
  const TemporaryFolder folder;
  // A third view of the folder, used to watch its lock: the exclusive lock cannot be had while the
  // services are running.
  ServicesFolder watched(folder.Path());
  auto first = std::make_unique<LocalServices>(folder.Path());
  auto second = std::make_unique<LocalServices>(folder.Path());
  const std::string url = first->Join();
  EXPECT_EQ(second->Join(), url);

  first.reset();
  // Time for the services to end if the first game's leaving wrongly stopped them.
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(watched.serving.TryExclusive());
  second.reset();
  // Waits up to five seconds, 500 times 10 ms, for the services to end. The check after it asks
  // once more through the same object, which holds the lock by then if the loop got it.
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
    // The sign-in happens in the capture, on the main thread and before the guest's own thread
    // starts, so the threads do nothing but join. Guests 1 and 2 bring a wrong password and guest
    // 3 the right one.
    guests.emplace_back([&, token = services.SignIn(guest), guest] {
      ServicesClient client(services.Url());
      const HttpResponse joined = client.Post(
          paths::kJoinLobby,
          fmt::format(R"({{"id": "{}", "password": "{}"}})", id, guest == 3 ? "secreto1" : "otro0000"), token);
      EXPECT_EQ(joined.status, guest == 3 ? 200 : 403) << joined.body;
      ++joinsAnswered;
    });
  }
  // Lets the joins reach the services before the host's query does.
  std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(services.Post(paths::kQueryLobbies, "{}", host).Succeeded());
  // The query came back while at least one join was still unanswered, so it did not have to wait
  // for all the password checks.
  EXPECT_LT(joinsAnswered, 3);
  // Joins the three threads, after which every answer has been counted.
  guests.clear();
  EXPECT_EQ(joinsAnswered, 3);
}

}  // namespace
}  // namespace varnokast
