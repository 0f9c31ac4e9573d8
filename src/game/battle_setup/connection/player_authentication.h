#pragma once

#include <map>

#include "platform/net/authenticator.h"

namespace varnokast {

/// Who a client says that it is. Online, the ticket that it connected with must prove it.
struct PlayerDataAthentication {
  std::string playerIdLootLocker;
  std::string playerName;
  RECORD(PlayerDataAthentication, (playerIdLootLocker, playerName))
};

struct Admission {
  std::string login;
  bool spectator = false;  ///< may only watch
};

/// The battle's doorman. A dedicated server admits those with a ticket for it; a phone, only its own client.
class PlayerAuthentication : public Authenticator {
 public:
  static inline Published<PlayerAuthentication> Instance;

  /// With the login and the player's name.
  Event<Connection, const std::string&, const std::string&> OnPlayerAuthenticatedByServer;

  /// Null for a connection that is not admitted.
  const Admission* AdmissionOf(Connection connection) const;

 private:
  void OnInitialize() override;
  bool MayPresent(std::string_view ticket) const override;
  void OnClientConnectionState(ConnectionState state);
  void OnRemoteConnectionState(Connection connection, ConnectionState state);
  void OnAuthenticationRecord(Connection sender, const PlayerDataAthentication& record);

  std::map<Connection, Admission> admissions;

  AUTHORED(PlayerAuthentication, Authenticator, ())
};

}  // namespace varnokast
