/*
 * Declares the networked scenery of the battle's preparation, which lives differently on each
 * side. A server destroys the container as it starts, while a client keeps it until the battle
 * begins. The server fills the clients' scenery through the two observers calls, which lead to
 * AddPlayer and RaisePlatforms.
 */
#pragma once

#include "platform/base/curve.h"
#include "platform/net/remote_call.h"

namespace varnokast {

class PlayerContainerBattlePreparation;
class SceneLighting;

/// The scenery that a phone shows until the battle starts: a platform for each player, and those who have come on it.
class SetupSceneBattlePreparation : public NetworkBehaviour {
 public:
  static inline Published<SetupSceneBattlePreparation> Instance;

  /// With the player's name and login.
  ObserversCall<std::string, std::string> RpcAddPlayerToBattlePreparation{this,
                                                                          &SetupSceneBattlePreparation::AddPlayer};
  ObserversCall<int32_t> RpcSetupQuantityPlayers{this, &SetupSceneBattlePreparation::RaisePlatforms, {.kept = true}};

  void DisableFog();

 private:
  void OnCreate() override { Instance = this; }
  void OnServerStart() override { DestroyContainerSceneBattlePreparation(); }
  // Started with the client, so that the wait for the battle is already running when players and
  // platforms arrive.
  void OnClientStart() override { StartSequence(CouRemoveAtStart()); }
  Sequence CouRemoveAtStart();
  void DestroyContainerSceneBattlePreparation();
  bool IsShown() const;
  void AddPlayer(const std::string& playerName, const std::string& playerIdLogin);
  void RaisePlatforms(int32_t quantityPlayers);
  Sequence CouAnimatePlatform(Ref<SceneObject> platform, float delay);

  Curve acPlatformUp;
  Curve acPlatformShake;  ///< metres
  Ref<SceneLighting> sceneLighting;
  // Parent of the scenery and also its state: IsShown is false once this is gone.
  Ref<SceneObject> goContainerSceneBattlePreparation;
  std::vector<Ref<SceneObject>> arrayGoPlatformForPlayers;
  // Filled from index 0 in the order in which players are added. Players beyond its size get no
  // stand.
  std::vector<Ref<PlayerContainerBattlePreparation>> arrayPlayerContainerBattlePreparations;

  // Its size is the index of the next stand, so a login must not be removed while the scenery is
  // shown.
  OrderedSet<std::string> hashSetPlayerPreparationAlreadyAdded;  ///< logins
  bool alreadySetupQuantityPlayers = false;

  AUTHORED(SetupSceneBattlePreparation, NetworkBehaviour,
           (acPlatformUp, acPlatformShake, sceneLighting, goContainerSceneBattlePreparation, arrayGoPlatformForPlayers,
            arrayPlayerContainerBattlePreparations))
};

}  // namespace varnokast
