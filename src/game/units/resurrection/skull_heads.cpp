/*
 * Turns the first death of an owner's unit into a skull, and the skull into a unit again if its
 * owner asks in time. The removal event on the server creates the skull, which despawns after
 * timeToDestroy unless ExecuteRessurect replaces it first. On clients the skull only chooses which
 * of its two fog of war components is active.
 */
#include "game/units/resurrection/skull_heads.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/units/resurrection/raised_units.h"
#include "game/world/fog_of_war/unit_clear_fog_war.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "platform/physics/collider.h"

namespace varnokast {

Sequence MechanicEmpireZovezivuzirSkullHeadToResurrect::CouCrumble() {
  co_await Seconds(timeToDestroy);
  Despawn();
}

void MechanicEmpireZovezivuzirSkullHeadToResurrect::OnClientStart() {
  const PlayerObjects* local = DictionaryConnectionPlayers::Instance->LocalPlayerObjects();
  // Without a local player the skull is treated as friendly.
  const bool foreign = local && local->PlayerTeamId != PlayerTeamId();
  refUnitBoundsStaticFogWar->SetEnabled(foreign);
  refUnitClearFogWar->SetEnabled(!foreign);
}

void MechanicEmpireZovezivuzirSkullHeadToResurrect::ExecuteRessurect(const std::string& playerIdLogin) {
  if (playerIdLogin != PlayerIdLogin()) return;
  colliderToRessurrect->SetEnabled(false);
  Unit& unit = Unit::Create(*soUnitCreateCostToRessurect, Position(), Player());
  // The behaviour is set before Spawn so that the unit appears already in Creating, without which
  // its entrance sequence ends at once.
  unit.RefUnitBehaviour().SetBehaviourCreating();
  // Without this mark the unit's next death would leave another skull.
  unit.GetObject().AddComponent<MechanicEmpireZovezivuzirAlreadyRessurected>();
  unit.Spawn(Owner());
  Instantiate(prefabsUnitHealthPointsBleeding, {.parent = unit.GetObject()});
  Despawn();
}

void MechanicEmpireZovezivuzirCreateSkullHeadsToResurrect::OnServerStart() {
  seUnitBattleIdRemovedInServer->Subscribe(
      {this, &MechanicEmpireZovezivuzirCreateSkullHeadsToResurrect::OnUnitBattleIdRemovedInServer});
}

void MechanicEmpireZovezivuzirCreateSkullHeadsToResurrect::OnUnitBattleIdRemovedInServer(uint16_t id) {
  const Ref<Unit> fallen = IsServer() ? FirstDeathOfOwnUnit(*this, id) : nullptr;
  if (!fallen) return;
  auto& skull = Instantiate(prefabMechanicEmpireZovezivuzirSkullHeadToResurrect,
                            {.position = fallen->Position(), .rotation = AngleAxis(Rng().Range(0.0f, 360.0f), kUp)});
  // The owner is set before Spawn, since ExecuteRessurect compares the skull's login with the
  // caller's and OnClientStart reads its team.
  skull.RefReconnectNetworkObject().SetOwnerIdentity(Player());
  skull.Spawn(Owner());
}

}  // namespace varnokast
