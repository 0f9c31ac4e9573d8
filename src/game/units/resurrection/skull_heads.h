#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

class Collider;
class SOUnitCreateCost;
class UnitBoundsStaticFogWar;
class UnitClearFogWar;

/// What a fallen unit leaves for a while, for its owner's hero to raise.
class MechanicEmpireZovezivuzirSkullHeadToResurrect : public NetworkBehaviourReconnect {
 public:
  float timeToDestroy = 6;  ///< seconds
  Ref<SOUnitCreateCost> soUnitCreateCostToRessurect;
  /// Put on the raised unit.
  Ref<SceneObject> prefabsUnitHealthPointsBleeding;

  /// For the server. Only its owner can raise it.
  void ExecuteRessurect(const std::string& playerIdLogin);

 private:
  void OnServerStart() override { StartSequence(CouCrumble()); }
  void OnClientStart() override;
  Sequence CouCrumble();

  Ref<Collider> colliderToRessurrect;
  Ref<UnitClearFogWar> refUnitClearFogWar;
  Ref<UnitBoundsStaticFogWar> refUnitBoundsStaticFogWar;

  AUTHORED(MechanicEmpireZovezivuzirSkullHeadToResurrect, NetworkBehaviourReconnect,
           (timeToDestroy, soUnitCreateCostToRessurect, prefabsUnitHealthPointsBleeding, colliderToRessurrect,
            refUnitClearFogWar, refUnitBoundsStaticFogWar))
};

/// Leaves a skull wherever one of its owner's units dies.
class MechanicEmpireZovezivuzirCreateSkullHeadsToResurrect : public NetworkBehaviourReconnect {
 private:
  void OnServerStart() override;
  void OnUnitBattleIdRemovedInServer(uint16_t id);

  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;
  Ref<MechanicEmpireZovezivuzirSkullHeadToResurrect> prefabMechanicEmpireZovezivuzirSkullHeadToResurrect;

  AUTHORED(MechanicEmpireZovezivuzirCreateSkullHeadsToResurrect, NetworkBehaviourReconnect,
           (seUnitBattleIdRemovedInServer, prefabMechanicEmpireZovezivuzirSkullHeadToResurrect))
};

}  // namespace varnokast
