/*
 * Makes single units and buildings from markers, for both the timed and the event-driven creators.
 * A caller first scales its marker list with ChooseMarkers, then passes one UnitsBySeat through
 * all its CreateUnit calls, and finally hands it to CreateGroups, which gives each seat's units to
 * that player's group creator. Buildings take a separate path that also puts their waves on the
 * timeline.
 */
#include "game/campaign/creators/scripted_creation.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/campaign/actors/building_give_control.h"
#include "game/campaign/actors/unit_give_control.h"
#include "game/campaign/conversations/link_conversation_position.h"
#include "game/core/extensions.h"
#include "game/modes/bots/bot_units_group_ia_creator.h"
#include "game/modes/bots/waves.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"

namespace varnokast {
namespace {

constexpr float kSpreadAroundMarker = 0.25f;  ///< metres

const PlayerObjects& OwnerOf(PlayerIdCountOwnerAction seat) {
  return DictionaryConnectionPlayers::Instance->PlayerInSeat(ToUnderlying(seat));
}

}  // namespace

std::vector<Ref<UnitGiveControl>> ScriptedCreation::ChooseMarkers(const std::vector<Ref<UnitGiveControl>>& markers,
                                                                  float factor) {
  const float scaled = factor * static_cast<float>(markers.size());
  // Three markers with a factor of 1.5 scale to 4.5, which rounds to 4: each marker once and one
  // of them again. With 0.5 they scale to 1.5, which rounds to 2, so one is dropped.
  const int count = RoundToInt(scaled);
  std::vector<Ref<UnitGiveControl>> chosen = markers;
  // Leaves before the random draw below, which needs at least one marker to choose from.
  if (markers.empty()) return chosen;
  while (std::ssize(chosen) < count) chosen.push_back(ExtensionRamdom::ChooseRamdomFromArray(markers));
  // The floor of 0 ends the loop at an empty list when a negative factor makes the count negative;
  // without it the loop would go on to erase from an empty vector.
  while (std::ssize(chosen) > std::max(count, 0))
    chosen.erase(chosen.begin() + Rng().Range(0, static_cast<int>(chosen.size())));
  return chosen;
}

Unit& ScriptedCreation::CreateUnit(const UnitGiveControl& marker, UnitsBySeat& computerUnits) {
  const PlayerObjects& owner = OwnerOf(marker.playerIdCountOwner);
  Ref<Unit> prefab = marker.prefabUnit;
  uint8_t typeId = 0;
  if (prefab) {
    // A prefab set on the marker wins over its unit type, and the type id is then read from the
    // prefab's first generation, which must exist, as at(0) throws otherwise.
    typeId = prefab->arraySoUnitBattlePerGeneration.at(0)->soUnitCreateCostOwner->soUnitType->id;
  } else {
    prefab = marker.PrefabUnitFromUnitType();
    if (!prefab) throw std::runtime_error(fmt::format("{} has no unit to make", marker.GetObject().name));
    typeId = marker.soUnitType->id;
  }
  // Units from a repeated marker share its position, so each gets its own random point around it.
  const Vec3 place =
      ExtensionRamdom::RandomPointXZInCircunferenceAroundPosition(marker.Position(), kSpreadAroundMarker);
  Unit& unit = Unit::Create(prefab, typeId, place, owner);
  unit.GetObject().SetRotation(marker.GetObject().Rotation());
  unit.SetLevelUnit(marker.initLevelUnit);
  unit.Spawn(owner.RefNetworkConnection);
  // A speaker's anchor on the marker follows the unit rather than going under it, so that it outlives the unit. It is
  // told here whichever creator made the unit, as the timed waves leave the markers' own events silent; hearing it
  // again from the marker changes nothing.
  if (const Ref<LinkConversationPosition> anchor = marker.GetComponent<LinkConversationPosition>())
    anchor->OnUnitBattleIdCreated(unit.UnitBattleId());
  const PlayerObjects* local = DictionaryConnectionPlayers::Instance->LocalPlayerObjects();
  // Whoever does not sit in the local player's seat counts as a computer player. Without a local
  // player every unit is listed.
  if (!local || owner.PlayerIdCount != local->PlayerIdCount) {
    computerUnits[owner.PlayerIdCount].insert(unit.UnitBattleId());
  }
  return unit;
}

void ScriptedCreation::CreateGroups(const UnitsBySeat& computerUnits, UnitGroupBehaviour behaviour) {
  // The units exist already at this point; passive ones are just left without a group.
  if (behaviour == UnitGroupBehaviour::Passive) return;
  for (const auto& [seat, ids] : computerUnits) {
    DictionaryConnectionPlayers::Instance->PlayerInSeat(seat).RefBotUnitsGroupIaCreator->CreateGroupIA(behaviour, ids);
  }
}

Building& ScriptedCreation::CreateBuilding(const BuildingGiveControl& marker) {
  const PlayerObjects& owner = OwnerOf(marker.playerIdCountOwner);
  const Ref<SOBuildingCreateCost> cost = marker.SoBuildingCreateCost();
  if (!cost) throw std::runtime_error(fmt::format("{} has no building to make", marker.GetObject().name));
  // The building stands on whole coordinates at height 0, while its unit waves keep the marker's
  // exact spot: a marker at (10.4, 2, 7.6) puts the building at (10, 0, 8).
  const Vec3 exact = marker.Position();
  Building& building = Building::Create(
      *cost, {static_cast<float>(RoundToInt(exact.x)), 0, static_cast<float>(RoundToInt(exact.z))}, owner);
  // The adjustments run on a building already finished but not yet spawned, so they can override
  // what finishing it has set.
  building.SetFullBuilded();
  for (const Ref<BuildingGiveControlPassThrough>& adjustment : marker.arrayBuildingGiveControlPassThrough)
    adjustment->ExecutePassThrough(building);
  building.Spawn(owner.RefNetworkConnection);

  // The timeline must exist by now, even for a marker that has no waves.
  BotTimeLineExecute& timeline = *BotTimeLineExecute::Instance;
  for (const Ref<SOWaveResearchTechnology>& wave : marker.arraySoWaveResearchTechnology)
    timeline.AddWaveSetup(*wave, owner.PlayerIdLogin, building.GetObject());
  for (const Ref<SOWaveCreateUnits>& wave : marker.arraySoWaveCreateUnits) {
    timeline.AddWaveSetup(*wave, owner.PlayerIdLogin, building.GetObject());
    wave->positionToCreateUnits = exact;
  }
  return building;
}

}  // namespace varnokast
