/*
 * Decides which connections may take part in a battle, and remembers them. A client that has
 * connected broadcasts its login and name; the server checks that record, stores an admission and
 * raises its events. The stored admission lasts until the connection stops, and other code looks
 * it up by connection.
 */
#include "game/battle_setup/connection/player_authentication.h"

#include "game/battle_setup/server/dedicated_server.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/net/network_client.h"
#include "platform/net/network_server.h"

namespace varnokast {
namespace {

std::optional<Admission> Verify(Connection connection, const std::string& login) {
  const NetworkServer& server = NetworkServer::Current();
  if (DedicatedServer* dedicated = DedicatedServer::Current()) {
    // The dedicated server gets the ticket and the claimed login together. The right to play or
    // only watch comes from the ticket, not from the client's record.
    const std::optional<BattleTicket> ticket = dedicated->Admit(server.TicketOf(connection), login);
    return ticket ? std::optional(Admission{login, ticket->spectator}) : std::nullopt;
  }
  // Without a dedicated server the phone is the host, so being local replaces the ticket.
  return server.IsLocal(connection) ? std::optional(Admission{login}) : std::nullopt;
}

}  // namespace

const Admission* PlayerAuthentication::AdmissionOf(Connection connection) const {
  const auto found = admissions.find(connection);
  return found == admissions.end() ? nullptr : &found->second;
}

void PlayerAuthentication::OnInitialize() {
  Instance = this;
  HandleBroadcast(&PlayerAuthentication::OnAuthenticationRecord);
  NetworkClient::Current().onConnectionState.Add({this, &PlayerAuthentication::OnClientConnectionState});
  NetworkServer::Current().onRemoteConnectionState.Add({this, &PlayerAuthentication::OnRemoteConnectionState});
}

bool PlayerAuthentication::MayPresent(std::string_view ticket) const {
  const DedicatedServer* dedicated = DedicatedServer::Current();
  // A phone judges no ticket here; Verify decides later by whether the connection is local.
  return !dedicated || dedicated->MayPresent(ticket);
}

void PlayerAuthentication::OnClientConnectionState(ConnectionState state) {
  // Sent only once the connection is up, since the server answers nothing but this record with an
  // admission.
  if (state != ConnectionState::Started) return;
  PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  NetworkClient::Current().Broadcast(PlayerDataAthentication{lobby.PlayerIdLogin(), lobby.playerNickName});
}

void PlayerAuthentication::OnRemoteConnectionState(Connection connection, ConnectionState state) {
  // This also frees the login, so the same player can be admitted again on a new connection.
  if (state == ConnectionState::Stopped) admissions.erase(connection);
}

void PlayerAuthentication::OnAuthenticationRecord(Connection sender, const PlayerDataAthentication& record) {
  if (AdmissionOf(sender)) return NetworkServer::Current().Disconnect(sender, "already authenticated");
  // He never stands in the battle twice: a second connection of his is refused while the first lasts.
  const auto sameLogin = [&](const auto& entry) { return entry.second.login == record.playerIdLootLocker; };
  if (std::ranges::any_of(admissions, sameLogin)) {
    return NetworkServer::Current().Disconnect(sender, "already in this battle");
  }
  const std::optional<Admission> admission = Verify(sender, record.playerIdLootLocker);
  // Stored before the events below, so that their listeners already find it through AdmissionOf.
  if (admission) admissions.emplace(sender, *admission);
  // Raised for a refusal as well, with false; the two early returns above disconnect without
  // raising it.
  OnAuthenticationResult.Raise(sender, admission.has_value());
  if (admission) OnPlayerAuthenticatedByServer.Raise(sender, record.playerIdLootLocker, record.playerName);
}

}  // namespace varnokast
