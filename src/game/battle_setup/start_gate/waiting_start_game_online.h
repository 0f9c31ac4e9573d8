#pragma once

#include "game/battle_setup/start_gate/waiting_start_game.h"

namespace varnokast {

/// The gate of online battles, which also lists the names of those who have come.
class WaitingStartGameOnline : public WaitingStartGame {
 public:
  Event<> OnStartAsServer;
  /// Raised when it is created, on every peer.
  Event<> OnExecuteInClientDevice;

  ServerCall<std::string> RpcSendClientInformationToServer{this, &WaitingStartGameOnline::AddName};
  ObserversCall<std::vector<std::string>> RpcSendClientInformationToClients{
      this, &WaitingStartGameOnline::ShowNames, {.kept = true}};

 private:
  void OnCreate() override;
  void OnServerStart() override;
  void OnClientStart() override;
  void AddName(const std::string& playerName, Connection caller);
  void ShowNames(const std::vector<std::string>& allPlayerNames);

  OrderedSet<std::string> loginsListed;
  std::vector<std::string> listPlayersNames;
  size_t quantityNamesShown = 0;

  AUTHORED(WaitingStartGameOnline, WaitingStartGame, (OnStartAsServer, OnExecuteInClientDevice))
};

}  // namespace varnokast
