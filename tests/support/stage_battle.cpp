#include "support/stage_battle.h"

#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/outcome/battle_winner_campaing.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/camera/camera_movement.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

BattleOptions Waiting(BattleOptions options) {
  options.start = false;
  options.graphics = options.graphics || std::getenv("VARNOKAST_SCREENSHOTS") != nullptr;
  return options;
}

}  // namespace

StageBattle::StageBattle(BattleOptions options) : TestBattle(Waiting(std::move(options))) {
  PlayerDataFromLobby::Instance->soCampaingStageSelected->arrayDifficultTiersConfiguration = {
      {.unitsCreationMultiplier = 0.75f, .timerCountDownMultiplier = 1.3f}};
  Join(0);
  RunToStart();
  frameSeconds = 0.1f;
}

std::vector<Ref<Unit>> StageBattle::UnitsOf(size_t seat, const std::string& kind) const {
  const uint8_t villager = Content::Current().Load<SOUnitType>("units/types/villager").id;
  const std::optional<uint8_t> type =
      kind == "soldiers" ? std::nullopt : std::optional(Content::Current().Load<SOUnitType>("units/types/" + kind).id);
  std::vector<Ref<Unit>> found;
  for (const Ref<Unit>& unit : DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(Login(seat))) {
    if (type ? unit->SoUnitTypeId() == *type : unit->SoUnitTypeId() != villager) found.push_back(unit);
  }
  return found;
}

std::vector<Ref<Building>> StageBattle::BuildingsOf(size_t seat, const std::string& kind) const {
  const uint8_t type = Content::Current().Load<SOBuildingType>("buildings/types/" + kind).id;
  std::vector<Ref<Building>> found;
  for (const Ref<Building>& building :
       DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(Login(seat))) {
    if (building->SoBuildingTypeId() == type) found.push_back(building);
  }
  return found;
}

Ref<Building> StageBattle::BuildingOf(size_t seat, const std::string& kind) const {
  const std::vector<Ref<Building>> found = BuildingsOf(seat, kind);
  return found.empty() ? Ref<Building>() : found.front();
}

bool StageBattle::Decided() { return !BattleWinnerCampaing::Instance->CanNotifyBattleWinnerState(); }

bool StageBattle::Won() { return Decided() && PlayerDataFromBattleCampaing::Instance->playerWinnerStage; }

void StageBattle::Look(Vec3 place, const std::string& name) {
  if (!std::getenv("VARNOKAST_SCREENSHOTS")) return;
  CameraMovement::Instance->SetCameraPositionInmediatly(place);
  Run(0.5f);
  Screenshot(*this, name);
}

}  // namespace varnokast
