// Feeds a live one-against-one battle with what a hostile peer could send, as the packets that the network carries: the
// battle's server hears it from a phone, or a phone hears it from the server. See docs/architecture.md.
//
// The first byte chooses the receiver: even, the server; odd, a spectator's phone. The rest is records, each followed
// by a frame. A record's first byte holds its form, as its remainder by five:
//   0  length, bytes                   a reliable packet as it stands
//   1  length, bytes                   an unreliable packet, which carries a batch of values
//   2  object, slot, length, bytes     a call to one of the receiver's live objects, with those bytes for arguments
//   3  kind, object, length, bytes     a message of any kind about one of them
//   4  call, four bytes                for the server: one of the calls that the objects on the second player's phone
//                                      declare, sent by that phone with arguments of its types, well-formed and leaning
//                                      to the extremes, drawn from those four bytes
// An object is picked by the remainder of its byte among the receiver's live objects, and a call likewise among all the
// calls of the phone's objects. A battle serves a thousand inputs, or fewer if a player leaves it.

#include "platform/net/network.h"
#include "platform/net/network_client.h"
#include "platform/net/network_object.h"
#include "platform/net/remote_call.h"
#include "platform/net/replication/protocol.h"
#include "platform/net/wire/arbitrary_values.h"
#include "support/armies.h"
#include "support/simulated_network.h"

namespace varnokast {
namespace {

constexpr size_t kAttacker = 1;
constexpr int kFramesAfterInput = 3;
/// A fresh battle now and then keeps what earlier inputs did from deciding what later ones reach.
constexpr int kInputsPerBattle = 1000;

/// A player who is dropped loses the battle, which then ends. So the packets go between the server and a spectator's
/// phone, which comes back when either side has dropped the other, and only calls that are well-formed come from the
/// second player's phone.
class Arena {
 public:
  TestBattle& Battle() {
    if (battle && (++inputs > kInputsPerBattle || !Connected(battle->Server()) || !Connected(battle->Phone(0)) ||
                   !Connected(battle->Phone(kAttacker)))) {
      battle.reset();
    }
    if (!battle) {
      inputs = 0;
      battle = std::make_unique<TestBattle>(BattleOptions{.mode = BattleMode::BattleCustom});
      FurnishEverySeat(*battle);
      spectator = battle->AddSpectator();
      Watch();
    } else if (!Connected(battle->Phone(spectator))) {
      Watch();
    }
    return *battle;
  }

  Runtime& Receiver(bool server) { return server ? battle->Server() : battle->Phone(spectator); }
  SimulatedNetwork::Line& SpectatorsLine() { return battle->Shared<SimulatedNetwork>().LineAt(spectatorLine); }

 private:
  static bool Connected(Runtime& runtime) {
    if (runtime.ExitCode()) return false;
    const Runtime::Scope scope(runtime);
    return Network::Current().server.IsStarted() || NetworkClient::Current().IsStarted();
  }

  void Watch() {
    battle->Enter(spectator);
    spectatorLine = battle->Shared<SimulatedNetwork>().Lines();
    battle->RunUntil([&] { return Connected(battle->Phone(spectator)); });
    battle->Step(kFramesAfterInput);
  }

  std::unique_ptr<TestBattle> battle;
  size_t spectator = 0;
  size_t spectatorLine = 0;
  int inputs = 0;
};

class Input {
 public:
  explicit Input(ByteView bytes) : bytes(bytes) {}

  bool AtEnd() const { return bytes.empty(); }
  uint8_t Byte() {
    if (bytes.empty()) return 0;
    const uint8_t first = bytes[0];
    bytes = bytes.subspan(1);
    return first;
  }
  ByteView Bytes(size_t count) {
    const ByteView taken = bytes.first(std::min(count, bytes.size()));
    bytes = bytes.subspan(taken.size());
    return taken;
  }
  ByteView Counted() { return Bytes(Byte()); }

 private:
  ByteView bytes;
};

/// In the current runtime, in the order that the bytes pick them.
std::vector<uint32_t> LiveObjects() {
  std::vector<uint32_t> ids;
  for (const Ref<NetworkObject>& object : FindAllByType<NetworkObject>()) {
    if (object->IsSpawned()) ids.push_back(object->NetworkId());
  }
  std::ranges::sort(ids);
  return ids;
}

std::vector<const net::Call*> DeclaredCalls() {
  std::vector<const net::Call*> calls;
  for (const Ref<NetworkBehaviour>& behaviour : FindAllByType<NetworkBehaviour>()) {
    for (const net::Call* call : behaviour->DeclaredCalls()) {
      if (!EndsTheBattleForItsSender(*behaviour, call)) calls.push_back(call);
    }
  }
  return calls;
}

/// Sends one of the phone's calls from the phone, with arguments drawn from the seed.
void SendTypedCall(TestBattle& battle, uint8_t pick, ByteView seed) {
  battle.Phone(kAttacker);
  const std::vector<const net::Call*> calls = DeclaredCalls();
  if (calls.empty()) return;
  ArbitraryValues values;
  uint32_t drawn = 0;
  for (const uint8_t byte : seed) drawn = drawn << 8 | byte;
  values.random.Seed(drawn);
  values.words = {battle.Login(0), battle.Login(1), ""};
  // Within what the server lets a player send.
  values.most = 1000;
  for (const Ref<NetworkObject>& object : FindAllByType<NetworkObject>()) values.numbers.push_back(object->NetworkId());
  calls[pick % calls.size()]->SendArbitrary(values);
}

/// One packet for the receiver, made of the record.
WireWriter Packet(Input& input, uint8_t form, Channel& channel) {
  using net::Message;
  using net::MessageKind;
  constexpr auto kKinds = static_cast<uint8_t>(ToUnderlying(MessageKind::Call) + 1);
  const std::vector<uint32_t> ids = LiveObjects();
  const auto pick = [&](uint8_t byte) { return ids.empty() ? net::kNoObject : ids[byte % ids.size()]; };
  WireWriter packet;
  channel = form == 1 ? Channel::Unreliable : Channel::Reliable;
  if (form <= 1) {
    packet.WriteBytes(input.Counted());
  } else if (form == 2) {
    const Message call = Message::About(pick(input.Byte()), MessageKind::Call);
    call.body->WriteUnsigned(input.Byte());
    call.body->WriteBytes(input.Counted());
    packet.WriteBlock(call.body->View());
  } else {
    const auto kind = static_cast<MessageKind>(input.Byte() % kKinds);
    const Message message = Message::About(pick(input.Byte()), kind);
    message.body->WriteBytes(input.Counted());
    packet.WriteBlock(message.body->View());
  }
  return packet;
}

void Feed(Arena& arena, bool toServer, Input input) {
  TestBattle& battle = arena.Battle();
  while (!input.AtEnd()) {
    const uint8_t form = input.Byte() % 5;
    if (form == 4) {
      const uint8_t pick = input.Byte();
      if (toServer) SendTypedCall(battle, pick, input.Bytes(4));
    } else {
      On(arena.Receiver(toServer));
      Channel channel{};
      const WireWriter packet = Packet(input, form, channel);
      battle.Shared<SimulatedNetwork>().Inject(arena.SpectatorsLine(), toServer, channel, packet.View());
    }
    battle.Step();
  }
  battle.Step(kFramesAfterInput);
}

}  // namespace
}  // namespace varnokast

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnokast;
  if (size == 0) return 0;
  // Refused cheating has lines of its own.
  static const LogFilter filter = AbortOnErrors("Hacker");
  static Arena arena;
  Feed(arena, (data[0] & 1) == 0, Input(ByteView(data + 1, size - 1)));
  return 0;
}
