/*
 * Records each login's empire and, from those choices, fills the catalogues of units, buildings
 * and technologies on every peer. The choices live in a synced map that the server writes;
 * SetupCatalogues then runs on each peer through a remote call. It first appends the assets of the
 * empires in play, then registers costs for each seat, and on the server also spawns the
 * mechanics. Lookups by login go through the same map.
 */
#include "game/battle_setup/empires/dictionary_so_empires_battle.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/identity/reconnect_network_object.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/buildings/catalogue/dictionary_so_building_create_cost.h"
#include "game/buildings/catalogue/dictionary_so_building_type.h"
#include "game/buildings/catalogue/dictionary_so_buildings.h"
#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/units/catalogue/dictionary_so_unit_battle.h"
#include "game/units/catalogue/dictionary_so_unit_create_cost.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"

namespace varnokast {
namespace {

void AppendToCatalogues(uint8_t empireId) {
  DictionarySOUnitBattle::Instance->AddSOUnitBattleFromSoEmpireId(empireId);
  DictionarySOUnitCreateCost::Instance->AddSOUnitCreateCostFromSoEmpireId(empireId);
  DictionarySOBuildings::Instance->AddSOBuildingFromSoEmpireId(empireId);
  DictionarySOBuildingCreateCost::Instance->AddSOBuildingCreateCostFromEmpireId(empireId);
  DictionarySOTechnology::Instance->AddSOTechnologyFromSoEmpireId(empireId);
}

/// Tells the seat's own versions of the kinds of unit and building that the empires share.
void RegisterCostsForSeat(uint8_t seat, const SOEmpire& empire) {
  // Costs are filed under the seat, so two players of one empire each get their own entries.
  for (const Ref<SOUnitCreateCost>& cost : empire.arraySOUnitCreateCost) {
    DictionarySOUnitType::Instance->AddSOUnitCreateCost(seat, *cost);
  }
  for (const Ref<SOBuildingCreateCost>& cost : empire.arraySOBuildingsCreateCost) {
    DictionarySOBuildingType::Instance->AddSOBuildingType(seat, *cost);
  }
}

void SpawnMechanics(const SOEmpire& empire, const PlayerObjects& player) {
  // An empire may have no mechanics, and then nothing is spawned for its players.
  if (!empire.prefabEmpireMechanics) return;
  ReconnectNetworkObject& mechanics = Instantiate(empire.prefabEmpireMechanics);
  mechanics.SetOwnerIdentity(player);
  mechanics.Spawn(player.RefNetworkConnection);
}

template <class Cost>
bool HoldsCostWithId(const std::vector<Ref<Cost>>& costs, uint8_t id) {
  // Compares ids, not objects, so the answer counts only once the catalogues have numbered the
  // costs.
  return std::ranges::any_of(costs, [id](const Ref<Cost>& cost) { return cost->Id == id; });
}

/// Peers that disagree on these would misread each other's orders, so each logs them.
void LogCatalogueIds(const SOEmpire& empire) {
  const auto idsOf = [](const auto& assets) {
    // Each id brings its own leading space, so ids 0, 1 and 2 are logged as "units 0 1 2".
    std::string ids;
    for (const auto& asset : assets) ids += fmt::format(" {}", asset->Id);
    return ids;
  };
  Log("Catalogue ids of empire {}: units{}, buildings{}, technologies{}", empire.empireId,
      idsOf(empire.arraySOUnitCreateCost), idsOf(empire.arraySOBuildingsCreateCost), idsOf(empire.arraySOTechnologies));
}

}  // namespace

void DictionarySOEmpiresBattle::AddSOEmpireToSetup(const std::string& playerIdLogin, uint8_t empireId) {
  if (!dictionaryPlayerIdLogin_EmpireId.Get().contains(playerIdLogin))
    dictionaryPlayerIdLogin_EmpireId.Set(playerIdLogin, empireId);
}

uint8_t DictionarySOEmpiresBattle::GetEmpireIdSelectedFromPlayerIdLogin(const std::string& playerIdLogin) const {
  const uint8_t* empireId = dictionaryPlayerIdLogin_EmpireId.Get().Find(playerIdLogin);
  // 255 lies past the end of any list of up to 255 empires, so the index operator gives an empty
  // reference for it and EmpireOf throws.
  return empireId ? *empireId : kNoEmpireId;
}

bool DictionarySOEmpiresBattle::VerifyIfEmpireIdIsInBattle(int empireId) const {
  // The parameter is an int, so 300 matches no choice, where a byte would have wrapped it to 44.
  return std::ranges::any_of(dictionaryPlayerIdLogin_EmpireId.Get(),
                             [&](const auto& choice) { return choice.second == empireId; });
}

const std::vector<Ref<SOBuildingCreateCost>>& DictionarySOEmpiresBattle::GetArraySOBuildingCreateCostOfLocalPlayer()
    const {
  return EmpireOf(DictionaryConnectionPlayers::LocalPlayerIdLogin()).arraySOBuildingsCreateCost;
}

bool DictionarySOEmpiresBattle::VerifyPlayerIdLoginIsOwnerOfSoBuildingCreateCost(const std::string& playerIdLogin,
                                                                                 uint8_t costId) const {
  return HoldsCostWithId(EmpireOf(playerIdLogin).arraySOBuildingsCreateCost, costId);
}

bool DictionarySOEmpiresBattle::VerifyPlayerIdLoginIsOwnerOfSoUnitCreationCost(const std::string& playerIdLogin,
                                                                               uint8_t costId) const {
  return HoldsCostWithId(EmpireOf(playerIdLogin).arraySOUnitCreateCost, costId);
}

void DictionarySOEmpiresBattle::OnCreate() {
  Instance = this;
  // Ids are places in this list, so its order must match the lobby's, which is numbered the same
  // way.
  NumberEmpires(arraySOEmpires);
}

void DictionarySOEmpiresBattle::SetupCatalogues() {
  constexpr uint8_t kSeatOfGaia = 1;
  // Goes by the authored list and not by the players, whose order could differ between peers. If A
  // chose empire 2, B empire 0 and C empire 2, empire 0 is appended first and then empire 2, once
  // each.
  for (const Ref<SOEmpire>& empire : arraySOEmpires) {
    if (!VerifyIfEmpireIdIsInBattle(empire->empireId)) continue;
    AppendToCatalogues(empire->empireId);
    LogCatalogueIds(*empire);
  }
  // Only a battle on the phone registers these costs, and it does so before those of the players.
  if (!GameIsOnline::Instance->isOnline) RegisterCostsForSeat(kSeatOfGaia, *soEmpireGaia);

  const auto& players = DictionaryConnectionPlayers::Instance->DictionaryPlayerIdLoginPlayerObjects();
  for (const Ref<SOEmpire>& empire : arraySOEmpires) {
    for (const auto& [login, empireId] : dictionaryPlayerIdLogin_EmpireId.Get()) {
      if (empireId != empire->empireId) continue;
      // The lookup throws for a login without player objects, so those of everyone with an empire
      // must have started on this peer before the setup runs.
      RegisterCostsForSeat(players.at(login)->PlayerIdCount, *empire);
      // Left to the server, or each peer would make its own copy of a networked object.
      if (IsServer()) SpawnMechanics(*empire, *players.at(login));
    }
  }
  // Set last, so nobody who waits for it sees half-filled catalogues.
  cataloguesSetUp = true;
  Log("AllDictionarySOEmpiresSetup");
}

}  // namespace varnokast
