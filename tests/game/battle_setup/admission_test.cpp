/*
 * Drives a battle server and several phones and checks whom the server admits and whose request
 * for a seat it accepts. Phone and Server choose the side whose singletons the next lines use, so
 * Instance and Current change their meaning after these calls. Messages need simulated time to
 * arrive, so a Run stands between an action and the look at its result. Phones enter without a
 * request of their own, which leaves the tickets and requests made by hand to decide the outcome.
 */
#include "game/battle_setup/connection/player_authentication.h"
#include "game/battle_setup/connection/setup_connection_transport.h"
#include "game/battle_setup/players/battle_team_builder.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/modes/outcome/end_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/net/network_client.h"
#include "platform/net/network_server.h"
#include "platform/online/trust/battle_ticket.h"
#include "platform/online/trust/crypto.h"
#include "support/battle.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

/// Connects a phone that then sends no request by itself.
void EnterSilently(TestBattle& battle, size_t index) {
  // The phone logs this when it finds no mode to request, so the mode has to be cleared before
  // Enter.
  const ExpectLog silent("No BattleMode selected in the client side");
  battle.Phone(index);
  PlayerDataFromLobby::Instance->battleModeSelected = BattleMode::None;
  battle.Enter(index);
  battle.Run(1);
}

TEST(BattleAdmission, TakesOnlyAFreshTicketOfThisBattleForThisLogin) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .start = false});
  TestServices& services = battle.Shared<TestServices>();
  const BattleTicket good{.battleId = battle.Launch().battleId,
                          .playerId = battle.Login(0),
                          .expiresAt = battle.UnixTime() + 60,
                          .serial = "1"};
  // Changes one field of the good ticket and signs the copy with the real key, so a refusal must
  // come from that field and not from the signature.
  const auto with = [&](auto member, auto value) {
    BattleTicket ticket = good;
    ticket.*member = value;
    return ticket.SignedBy(services->tokens.TicketKey());
  };
  const std::string genuine = good.SignedBy(services->tokens.TicketKey());
  std::string forged = genuine;
  // Flipping the lowest bit of the middle character changes it whatever it was, and keeps the
  // length.
  forged[forged.size() / 2] ^= 1;

  const AllowLog silent("No BattleMode selected in the client side");
  EnterSilently(battle, 0);
  // The order matters. The altered tickets carry the serial of the good one, so its admission also
  // shows that refused attempts do not use a serial up. The last row sends the admitted string
  // again.
  const std::tuple<const char*, std::string, bool> kAttempts[] = {
      {"none", "", false},
      {"forged", forged, false},
      {"another battle's", with(&BattleTicket::battleId, "other"), false},
      {"another player's", with(&BattleTicket::playerId, battle.Login(1)), false},
      {"expired", with(&BattleTicket::expiresAt, battle.UnixTime() - 1), false},
      {"good", genuine, true},
      {"used", genuine, false},
  };
  for (const auto& [name, ticket, admitted] : kAttempts) {
    battle.Phone(0);
    // Ends the connection of the row before, or the one from EnterSilently, so that the server's
    // count speaks of this attempt only.
    NetworkClient::Current().Stop();
    SetupConnectionTransport::Instance->refMultipass->StartClient("", battle.Launch().port, ticket);
    battle.Run(0.5f);
    battle.Server();
    EXPECT_EQ(NetworkServer::Current().Clients().size(), admitted) << name;
  }
}

TEST(BattleAdmission, EndsAConnectionThatAuthenticatesTwice) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .start = false});
  EnterSilently(battle, 0);
  // The connection is authenticated already; a second message, here with another login, must end
  // it.
  NetworkClient::Current().Broadcast(PlayerDataAthentication{battle.Login(1), "Another"});
  battle.Run(1);
  EXPECT_TRUE(PanelDisconnectedFromServer::Instance->IsOpen());
}

// With a fresh ticket of his own, from another phone: he never stands in the battle twice.
TEST(BattleAdmission, RefusesAPlayerWhoComesAgainWhileHeIsIn) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .start = false});
  TestServices& services = battle.Shared<TestServices>();
  const AllowLog silent("No BattleMode selected in the client side");
  EnterSilently(battle, 0);
  EnterSilently(battle, 1);
  NetworkClient::Current().Stop();
  // The phone has to claim the login its new ticket names; otherwise the ticket would be refused
  // as another player's, before his presence in the battle mattered.
  PlayerDataFromLobby::Instance->SetPlayerIdLogin(battle.Login(0));
  const BattleTicket fresh{.battleId = battle.Launch().battleId,
                           .playerId = battle.Login(0),
                           .expiresAt = battle.UnixTime() + 60,
                           .serial = "again"};
  SetupConnectionTransport::Instance->refMultipass->StartClient("", battle.Launch().port,
                                                                fresh.SignedBy(services->tokens.TicketKey()));
  battle.Run(1);
  EXPECT_EQ(NetworkClient::Current().StopReason(), "already in this battle");
  battle.Server();
  EXPECT_EQ(NetworkServer::Current().Clients().size(), 1u);
}

TEST(BattleAdmission, BadRequestsChangeNothing) {
  TestBattle battle({.mode = BattleMode::BattleCustom, .empires = {0, 1, 0}, .start = false});
  const size_t spectator = battle.AddSpectator();
  for (const size_t index : {size_t{0}, size_t{1}, size_t{2}, spectator}) EnterSilently(battle, index);
  const std::string host = battle.Login(0);
  const std::string guest = battle.Login(1);
  const uint16_t duel = Content::Current().Load<SONatureMapData>("world/maps/oasis").id;
  // Selects the phone as well, so the request that follows is sent from that phone, whatever login
  // it names.
  const auto registryOf = [&](size_t index) -> DictionaryConnectionPlayers& {
    battle.Phone(index);
    return *DictionaryConnectionPlayers::Instance;
  };
  const auto asHost = [&](size_t index, const std::string& login, uint8_t empire, uint8_t players, uint16_t map) {
    registryOf(index).RpcMainPlayerRequestConnectionBattleModeCustom(login, "Name", empire, players, map, {});
  };
  // Gives the last request time to arrive and leaves the server selected. Each player here has a
  // team of his own, so unequal numbers would mean that a refused request left a team behind.
  const auto seated = [&] {
    battle.Run(0.2f);
    battle.Server();
    EXPECT_EQ(BattleTeamBuilder::Instance->QuantityTeamsCreated(),
              DictionaryConnectionPlayers::Instance->CountPlayers());
    return DictionaryConnectionPlayers::Instance->CountPlayers();
  };

  // The host requests depart from the valid one sent after the loop: the host's phone and login,
  // empire 0, two players, the duel map. With that map three players are refused, for example,
  // while two are accepted.
  const std::pair<const char*, std::function<void()>> kRequests[] = {
      {"another's login", [&] { asHost(1, host, 0, 2, duel); }},
      {"a guest as the host", [&] { asHost(1, guest, 0, 2, duel); }},
      {"no such empire", [&] { asHost(0, host, 2, 2, duel); }},
      {"too few players", [&] { asHost(0, host, 0, 1, duel); }},
      {"too many players", [&] { asHost(0, host, 0, 5, duel); }},
      {"no such map", [&] { asHost(0, host, 0, 2, 999); }},
      {"a map with too few seats", [&] { asHost(0, host, 0, 3, duel); }},
      {"another mode", [&] { registryOf(0).RpcPlayerRequestConnectionBattleMode1vs1(host, "Name", 0); }},
      {"a campaign", [&] { registryOf(0).RpcPlayerRequestConnectionBattleModeCampaign(host, 0, {}); }},
      {"the painter", [&] { registryOf(0).RpcPlayerRequestConnectionBattleModePainter(host, 0); }},
      {"a spectator as a player",
       [&] {
         registryOf(spectator).RpcPlayerRequestConnectionBattleModeCustom(battle.Login(spectator), "Name", 0, {});
       }},
  };
  for (const auto& [name, send] : kRequests) {
    send();
    EXPECT_EQ(seated(), 0) << name;
  }

  asHost(0, host, 0, 2, duel);
  // A second request from the seated host, with another empire and map, must neither seat him
  // again nor change the map.
  asHost(0, host, 1, 2, duel + 1);
  EXPECT_EQ(seated(), 1);
  EXPECT_EQ(WaitingStartGame::Instance->IdSoNatureMapSelected, duel);
  registryOf(1).RpcPlayerRequestConnectionBattleModeCustom(guest, "Name", 1, {});
  EXPECT_EQ(seated(), 2);
  registryOf(2).RpcPlayerRequestConnectionBattleModeCustom(battle.Login(2), "Name", 0, {});
  EXPECT_EQ(seated(), 2) << "the host asked for two";
}

}  // namespace
}  // namespace varnokast
