/*
 * Plays one battle client over UDP, driven by repeated calls of Pump. Pump drains the transport,
 * opens the link and says hello once connected, and hands the blocks of each reliable packet to
 * Receive. Receive answers a welcome with the player's identity, and spawns with the join, the
 * loaded report or an attack order. Both can set `ended`, after which further calls of Pump do
 * nothing.
 */
#include "light_client.h"

#include "game/battle_setup/connection/player_authentication.h"
#include "platform/net/replication/object_table.h"
#include "platform/net/transport/udp_transport.h"

namespace varnokast {

using net::Message;
using net::MessageKind;

// The plan is kept by reference, so the caller's must outlive the client.
LightClient::LightClient(const RoyaleJoinPlan& plan, std::string login, std::string name, uint8_t empire,
                         std::string ticket, uint16_t port)
    : plan(plan),
      login(std::move(login)),
      name(std::move(name)),
      empire(empire),
      ticket(std::move(ticket)),
      endpoint(UdpTransport().Connect("127.0.0.1", port)) {
  if (!endpoint) throw std::runtime_error("a light client cannot connect");
}

LightClient::~LightClient() {
  if (link && !ended) link->Close();
}

void LightClient::Pump(double now) {
  if (ended) return;
  while (std::optional<TransportEvent> event = endpoint->Poll()) {
    if (event->kind == TransportEvent::Kind::Disconnected) {
      ended = true;
      return;
    }
    if (event->kind == TransportEvent::Kind::Connected) {
      // There is no link before this event, which is why the flush below and the destructor test
      // for it.
      link = std::make_unique<net::Link>(*endpoint, kServerPeer, now);
      const Message hello = Message::Of(MessageKind::Hello, net::kProtocolVersion);
      hello.body->WriteUnsigned(plan.contentVersion);
      hello.body->Write(ticket);
      link->Send(hello);
      continue;
    }
    // Counted before the channel test, so the total covers unreliable packets too, whose content
    // is dropped.
    bytes += event->packet.size();
    if (event->channel != Channel::Reliable) continue;
    for (WireReader packet(event->packet); !packet.AtEnd();) Receive(packet.ReadBlock());
  }
  if (link) link->Flush(now);
  endpoint->Flush();
}

void LightClient::Receive(ByteView body) {
  WireReader message(body);
  const auto kind = message.Read<MessageKind>();
  if (kind == MessageKind::Goodbye) {
    ended = true;
    return;
  }
  const auto call = [&](uint32_t object, uint32_t slot, const auto&... values) {
    const Message sent = Message::About(object, MessageKind::Call, slot);
    sent.body->Write(values...);
    link->Send(sent);
  };
  if (kind == MessageKind::Welcome) {
    connection = message.Read<Connection>().clientId;
    WireWriter record;
    record.Write(PlayerDataAthentication{.playerIdLootLocker = login, .playerName = name});
    const Message broadcast = Message::Of(MessageKind::Broadcast);
    broadcast.body->WriteBytes(record.View());
    link->Send(broadcast);
    return;
  }
  if (kind != MessageKind::Spawn) return;
  const uint32_t id = message.ReadUInt32();
  const auto owner = message.Read<Connection>();
  WireReader origin(message.ReadBlock());
  // The two scene objects are known by id alone, so they are handled before the test of the owner.
  if (id == plan.players) call(plan.players, plan.join, login, name, empire);
  if (id == plan.gate) call(plan.gate, plan.loaded);
  // The flag stands before the template's name in the block, so it has to be read first.
  if (origin.ReadBool() || owner.clientId != connection) return;
  if (plan.unitTemplates.contains(origin.ReadString())) {
    call(id, plan.attack, plan.middle);
    ++ordered;
  }
}

}  // namespace varnokast
