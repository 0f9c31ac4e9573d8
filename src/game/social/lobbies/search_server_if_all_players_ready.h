#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// Turns a lobby whose players are all ready into a battle: the host searches a server for them and publishes it,
/// the guests follow it there, and back home both are made ready for the next battle.
class SearchServerIfAllPlayersReadyInLobbyCustom : public Component {
 public:
  /// Whether the local player is at home with his lobby's table in the room.
  static bool PlayerIsInLobby();
  /// The host's search ended without a server: the lobby is opened again for another try.
  static void SearchEndedWithoutServer();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CouLookingForAllPlayersInLobbyReady();
  Sequence CouWaitingForServerFound();
  Sequence CouSearchingServer();
  // They hold no component, and end with the home scene, so that a visit that never opens the tables leaves none.
  static Task<> EnableAllocateServerAgain();
  static Task<> EnableJoinToServerAgain();
  static Task<> ResetAfterFailedSearch();

  Task<> StartSearch();

  struct Arm {
    bool armed = true;
  };
  // They outlive the home scene, so that the one of the scene loaded after a battle knows that it was played.
  static inline PerRuntime<Arm> canAllocServer;
  static inline PerRuntime<Arm> canJoinServer;

  AUTHORED(SearchServerIfAllPlayersReadyInLobbyCustom, Component, ())
};

/// The team mates that each player of a custom battle brings to it.
class LobbyCustomBuildTeams : public Component {
 public:
  static inline Published<LobbyCustomBuildTeams> Instance;

  /// The others at the local table who sit in that player's team, in seat order.
  std::vector<std::string> BuildTeamPlayerId(const std::string& playerIdLogin) const;

 private:
  void OnCreate() override { Instance = this; }

  AUTHORED(LobbyCustomBuildTeams, Component, ())
};

}  // namespace varnokast
