#include "support/armies.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {

Ref<Unit> SpawnUnit(const std::string& kind, uint8_t seat, Vec2 place) {
  Content& content = Content::Current();
  const Ref<SOUnitCreateCost> cost =
      kind.ends_with("/cost")
          ? content.Load<SOUnitCreateCost>(kind)
          : DictionarySOUnitType::Instance->GetSOUnitCreateCost(seat, content.Load<SOUnitType>("units/types/" + kind));
  Unit& unit = Unit::Create(*cost, FromXZ(place), TestBattle::Player(seat));
  unit.Spawn(TestBattle::Player(seat).RefNetworkConnection);
  return unit;
}

void Research(uint8_t seat, const std::string& technology) {
  const uint16_t id = Content::Current().Load<SOTechnology>("empires/technologies/" + technology).Id;
  TestBattle::Player(seat).RefDictionaryTechnologiesPlayer->RpcSetTechnologyResearched(id);
}

Ref<Unit> CopyOf(const Ref<Unit>& unit) { return (*DictionaryUnitsNetworkSyncronized::Instance)[unit->UnitBattleId()]; }

}  // namespace varnokast
