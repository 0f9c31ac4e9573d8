/*
 * Tests whom the server admits, whom it sends away and with what reason, and that the other
 * clients notice nothing of it. An Intruder works straight on a transport endpoint and can leave
 * out or falsify the greeting, while Peers supplies the server and complete clients. The tests let
 * both act, step the rig so that messages travel, and then read the goodbyes and each peer's
 * diary. Calls to Current() depend on which peer was made current last, so the order of joining,
 * On and CopyOn matters.
 */
#include "platform/net/authenticator.h"
#include "platform/net/network.h"
#include "platform/net/peers.h"
#include "platform/net/replication/protocol.h"
#include "support/expect_log.h"

namespace varnokast {
namespace {

using net::Message;
using net::MessageKind;

/// A client that sends whatever it likes.
class Intruder {
 public:
  // Connects at once but does not greet, so a bare Intruder already counts as a stranger at the
  // door.
  Intruder(SimulatedNetwork& wire, uint16_t port) : endpoint(wire.MakeTransport()->Connect("", port)) {}

  void SendRaw(const Bytes& packet) { endpoint->Send(kServerPeer, Channel::Reliable, packet); }

  // Wraps the message in a block, the same layout that Dismissal unpacks, as one packet can carry
  // several messages. SendRaw leaves this out.
  void Send(const Message& message) {
    WireWriter packet;
    packet.WriteBlock(message.body->View());
    endpoint->Send(kServerPeer, Channel::Reliable, packet.View());
  }

  // The defaults make a proper greeting, so a test has to falsify only the field it is about.
  void Greet(uint32_t protocol = net::kProtocolVersion, uint64_t content = Network::ContentVersion(),
             const std::string& ticket = {}) {
    const Message hello = Message::Of(MessageKind::Hello, protocol);
    hello.body->WriteUnsigned(content);
    hello.body->Write(ticket);
    Send(hello);
  }

  /// Why the server has sent it away, or nothing.
  std::optional<std::string> Dismissal() {
    while (const std::optional<TransportEvent> event = endpoint->Poll()) {
      if (event->channel != Channel::Reliable) continue;
      for (WireReader packet(event->packet); !packet.AtEnd();) {
        WireReader message(packet.ReadBlock());
        if (message.Read<MessageKind>() == MessageKind::Goodbye) return message.ReadString();
      }
    }
    return std::nullopt;
  }

 private:
  std::unique_ptr<Endpoint> endpoint;
};

// The ids of the first probe spawned, and of its calls.
constexpr uint32_t kProbe = 1, kAsk = 0, kOrder = 1, kSay = 2;

using BadInput = Peers;

TEST_F(BadInput, CostsItsSenderTheConnectionAndNobodyElseAnything) {
  // Being static, it can be used by the lambdas below without a capture.
  static const auto call = [](auto... fields) { return Message::Of(MessageKind::Call, fields...); };
  // Pairs a piece of the expected reason with the behaviour that earns it. A goodbye must come in
  // every case.
  const std::vector<std::pair<std::string, std::function<void(Intruder&)>>> attacks = {
      {"protocol versions", [](Intruder& client) { client.Greet(99); }},
      {"content versions", [](Intruder& client) { client.Greet(net::kProtocolVersion, 99); }},
      {"out of place", [](Intruder& client) { client.Send(call(kProbe, kAsk, std::string("early"))); }},
      {"out of place", [](Intruder& client) { client.Greet(), client.Send(Message::Of(MessageKind::Despawn, 1u)); }},
      {"", [](Intruder& client) { client.SendRaw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}); }},
      {"never was", [](Intruder& client) { client.Greet(), client.Send(call(77u, kAsk)); }},
      {"", [](Intruder& client) { client.Greet(), client.Send(call(kProbe, 200u)); }},
      {"not one to the server",
       [](Intruder& client) { client.Greet(), client.Send(call(kProbe, kSay, std::string())); }},
      {"", [](Intruder& client) { client.Greet(), client.Send(call(kProbe, kAsk, 2'000'000'000)); }},
      {"too much",
       [](Intruder& client) {
         client.Greet();
         // Nothing steps the rig between these calls, so 600,000 points are sent before the server
         // has its next turn.
         for (int count = 0; count < 30; ++count) client.Send(call(kProbe, kOrder, std::vector<Vec2>(20'000)));
       }},
  };

  Runtime& ana = Join("ana");
  // Spawning quietly empties the diaries, so each round below finds only what it caused itself.
  Probe& probe = SpawnQuietly({&ana}, ConnectionOf(ana));
  for (const auto& [reason, attack] : attacks) {
    SCOPED_TRACE(reason);
    Intruder intruder(wire, kPort);
    attack(intruder);
    // Said while the bad input is still on its way: the honest client must hear it in the same
    // round.
    probe.RpcSay("calm");
    Settle();
    EXPECT_THAT(intruder.Dismissal(), testing::Optional(testing::HasSubstr(reason)));
    // An empty diary on the server shows that no bad call got through to the probe.
    EXPECT_EQ(Take(server), Diary{});
    EXPECT_EQ(Take(ana), Diary{"probe said calm at 0"});
  }
}

TEST_F(BadInput, TheServerTakesAnOwnersCallFromNobodyElse) {
  Runtime& ana = Join("ana");
  SpawnQuietly({&ana}, ConnectionOf(ana));
  Intruder intruder(wire, kPort);
  intruder.Greet();
  intruder.Send(Message::Of(MessageKind::Call, kProbe, kOrder, std::vector<Vec2>(1)));
  // The order before it is refused because the probe belongs to another client, yet the connection
  // lives on, as this question still arrives.
  intruder.Send(Message::Of(MessageKind::Call, kProbe, kAsk, std::string("why")));
  Settle();
  EXPECT_EQ(Take(server), Diary{"probe asked why by 1"});
}

TEST_F(BadInput, AClientThatStopsReadingIsDroppedWithoutHoldingUpTheOthers) {
  // Must join first, because its line is picked out below by the index 0.
  Join("slow");
  Runtime& ana = Join("ana");
  Probe& probe = SpawnQuietly({&ana});
  wire.LineAt(0).deafClient = true;
  for (int frame = 0; frame < 50; ++frame) {
    probe.RpcSay(std::string(50'000, 'x'));
    rig.Step();
    // Exactly one entry in each frame means that nothing for this client is held back while data
    // for the deaf one piles up.
    ASSERT_EQ(Take(ana).size(), 1u);
  }
  EXPECT_EQ(NetworkServer::Current().Clients(), std::vector{ConnectionOf(ana)});
}

struct Knock {
  std::string word;
  RECORD(Knock, (word))
};

// Judges a client twice: the ticket when it greets, then the word it broadcasts. A client that
// never knocks gets no result at all and is left to the time limit.
class Doorman : public Authenticator {
  void OnInitialize() override { HandleBroadcast(&Doorman::OnKnock); }
  bool MayPresent(std::string_view ticket) const override { return ticket == "sesame"; }
  void OnKnock(Connection sender, const Knock& knock) {
    // The word is compared with the ticket that this same sender presented, so a good ticket does
    // not help a client with another word.
    OnAuthenticationResult.Raise(sender, knock.word == NetworkServer::Current().TicketOf(sender));
  }
};

using Admission = Peers;

TEST_F(Admission, OnlyWhomTheAuthenticatorPassesSeesAnything) {
  Add<Doorman>();
  Make().Spawn();
  // All three visitors dial with a valid ticket and differ only in the word, where nullopt means
  // that none is sent.
  const auto visit = [&](const std::string& name, std::optional<std::string> word) -> Runtime& {
    Runtime& client = StartPeer(name);
    Dial(TransportKind::Udp, kPort, "sesame");
    Settle();
    if (word) NetworkClient::Current().Broadcast(Knock{*word});
    return client;
  };
  Runtime& welcome = visit("welcome", "sesame");
  Runtime& wrong = visit("wrong", "barley");
  Runtime& silent = visit("silent", std::nullopt);
  // Long enough for the server to lose patience with the silent client.
  rig.Run(11);

  EXPECT_THAT(Take(welcome), testing::Contains("probe client-start"));
  for (const auto& [client, reason] :
       {std::pair(&wrong, "authentication failed"), {&silent, "authentication took too long"}}) {
    // The stop reason is read from the current client, so each has to be made current first.
    On(*client);
    EXPECT_EQ(NetworkClient::Current().StopReason(), reason);
    EXPECT_EQ(Take(*client), Diary{});
  }
}

// Strangers who connect and never greet, or greet with a forged ticket, go soon and never take an honest client's
// place.
TEST_F(Admission, StrangersAreSentAwaySoonAndTakeNobodysPlace) {
  Add<Doorman>();
  Make().Spawn();
  const AllowLog dropped("is dropped");
  // Both collectors must be there before the first stranger connects, since their lines are
  // counted at the end.
  const AllowLog untold("more clients who had not been admitted were dropped");
  std::vector<std::unique_ptr<Intruder>> idle;
  std::vector<std::unique_ptr<Intruder>> forgers;
  for (int count = 0; count < 150; ++count) idle.push_back(std::make_unique<Intruder>(wire, kPort));
  rig.Step(3);
  for (int count = 0; count < 20; ++count) {
    forgers.push_back(std::make_unique<Intruder>(wire, kPort));
    // Each forger is connected for a frame before it greets, and so has to find room among the 150
    // who are waiting.
    rig.Step();
    forgers.back()->Greet(net::kProtocolVersion, Network::ContentVersion(), "forged");
  }
  Runtime& welcome = StartPeer("welcome");
  Dial(TransportKind::Udp, kPort, "sesame");
  Settle();
  NetworkClient::Current().Broadcast(Knock{"sesame"});
  rig.Run(1);
  EXPECT_THAT(Take(welcome), testing::Contains("probe client-start"));
  for (const auto& forger : forgers) EXPECT_EQ(forger->Dismissal(), "the ticket is not for this server");
  int displaced = 0;
  for (const auto& stranger : idle) displaced += stranger->Dismissal() == "too many are waiting to greet";
  // Some of the idle must have given way to newcomers, but how many is left open.
  EXPECT_GT(displaced, 0);

  rig.Run(3);
  for (const auto& stranger : idle) {
    // Nothing is the right answer for those whose goodbye was already read by the loop above.
    EXPECT_THAT(stranger->Dismissal(), testing::AnyOf(std::nullopt, "authentication took too long"));
  }
  On(server);
  EXPECT_EQ(NetworkServer::Current().Clients().size(), 1u);

  // The log tells of the first of them, and later of how many more went, where a line for each would fill it.
  rig.Run(10);
  EXPECT_THAT(dropped.lines, testing::SizeIs(1));
  ASSERT_THAT(untold.lines, testing::SizeIs(1));
  // The line starts with its count, which stoi reads. Of 170 strangers one has a line of its own,
  // which leaves 169, and the bound allows some slack.
  EXPECT_GE(std::stoi(untold.lines[0]), 150) << untold.lines[0];
}

TEST_F(Admission, AClientGivesUpOnAServerThatIsNotThere) {
  StartPeer("ana");
  // The server listens on kPort, so nothing answers on the port after it.
  Dial(TransportKind::Udp, kPort + 1);
  rig.Run(11);
  EXPECT_EQ(NetworkClient::Current().StopReason(), "the server does not answer");
}

class RealUdp : public Peers {
 protected:
  RealUdp() : Peers({}, Carrier::Loopback) {}
};

TEST_F(RealUdp, CarriesMoreThanADatagramHoldsAndTheEndOfAGame) {
  Probe& probe = Make();
  probe.Spawn();
  const std::vector<Runtime*> clients = {&Join("ana"), &Join("ben")};
  On(server);
  // A UDP datagram holds less than 65,536 bytes, so this text has to be split up and put together
  // again.
  const std::string longText(100'000, 'x');
  probe.position.Set(12);
  probe.names.Set(1, longText);
  for (Runtime* client : clients) {
    const Probe& copy = CopyOn(*client);
    // Real sockets deliver in their own time, so the test waits for both values instead of
    // counting steps.
    rig.RunUntil([&] { return copy.position.Get() == 12 && !copy.names.Get().empty(); });
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole text.
    EXPECT_TRUE(copy.names.Get().at(1) == longText);
  }

  On(server);
  NetworkServer::Current().Stop();
  On(*clients[0]);
  rig.RunUntil([] { return !NetworkClient::Current().IsStarted(); });
  EXPECT_EQ(NetworkClient::Current().StopReason(), "the server has stopped");
  // The diary belongs to the current peer, here the first client.
  EXPECT_EQ(Probe::diary->back(), "probe network-stop");
}

}  // namespace
}  // namespace varnokast
