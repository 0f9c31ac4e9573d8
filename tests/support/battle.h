#pragma once

#include "game/battle_setup/play_modes/battle_mode.h"
#include "game/battle_setup/players/player_objects.h"
#include "platform/online/hosting/battle_launch.h"
#include "support/rig.h"

namespace varnokast {

/// Makes the current runtime a phone that hosts a battle, and spawns only the battle's map there: its grids,
/// walkability and sectors, with no players. For tests of the map's own services.
void HostBattleMap(Rig& rig);

/// Readies the current runtime as the home screen leaves a phone that goes to a battle of that mode: with the objects
/// that outlast scenes, a nickname of that number, and the empire, if one is given.
void PreparePhone(BattleMode mode, size_t index, std::optional<uint8_t> empire);

struct BattleOptions {
  /// A campaign or painter battle is hosted by its one phone; any other has a dedicated server.
  BattleMode mode = BattleMode::BattleCampaign;
  /// By seat, which also tells how many play: in a campaign, all but the first are computer players. When empty, as
  /// many as the mode takes, with the two empires in turn.
  std::vector<uint8_t> empires;
  /// By seat, in a campaign or a custom battle. When empty, each plays alone. Two against two pairs seats 0 and 1.
  std::vector<uint8_t> teams;
  /// Of a campaign or a custom battle. Other modes draw their own.
  std::string map = "world/maps/proving_ground";
  /// A campaign stage's own scene, loaded beside the battle's.
  std::string stageScene;
  /// Gives the first phone offscreen graphics.
  bool graphics = false;
  Vec2i screenSize{1280, 720};  ///< of those graphics
  /// When false the phones are only signed in, and the test lets them `Join`.
  bool start = true;
  /// In place of the shipped content, for every runtime of the battle.
  std::shared_ptr<ContentLibrary> content;
};

/// A battle from the shipped content, entered without home screen or matchmaking. It is ready once the start flag is up
/// on every peer; online, the town centres follow half a second later.
///
///     TestBattle battle;                                    // one phone that hosts, against one idle computer player
///     TestBattle battle({.mode = BattleMode::Battle1vs1});  // a dedicated server and two phones
///     battle.Server();                                      // makes that runtime current, as does `Phone(seat)`
///     Unit::Create(cost, place, battle.Player(0)).Spawn(battle.Player(0).RefNetworkConnection);
///     battle.Run(2);
class TestBattle : public Rig {
 public:
  explicit TestBattle(BattleOptions options = {});

  /// The phone itself, where that hosts the battle.
  Runtime& Server() { return On(*server); }
  /// Spectators follow the players.
  Runtime& Phone(size_t index = 0) { return On(*phones.at(index)); }
  size_t Phones() const { return phones.size(); }
  const std::string& Login(size_t index) const { return logins.at(index); }
  /// The record of that seat in the current runtime.
  static const PlayerObjects& Player(uint8_t seat);
  const BattleLaunch& Launch() const { return launch; }

  /// Signs in a phone that is not on the roster, and gives its index.
  size_t AddSpectator();
  /// Has the phone load the battle and ask to join. It steps no frame.
  void Enter(size_t index);
  /// Enters, and steps until the server has seated it.
  void Join(size_t index);
  /// Steps until the start flag is up on the server and on each phone that is in the battle.
  void RunToStart();
  /// The phone's program ends.
  void Quit(size_t index);

 private:
  class ServerProcess;

  size_t AddPhone(BattleMode mode);
  void PrepareStage();
  void PrepareLobby(size_t index);
  void LaunchServer();

  BattleOptions options;
  BattleLaunch launch;
  Runtime* server = nullptr;
  std::vector<Runtime*> phones;
  std::vector<std::string> logins;
};

/// The end panels that each phone shows, by the first letter of: won, lost, over, disconnected.
std::vector<std::string> EndPanels(TestBattle& battle);

}  // namespace varnokast
