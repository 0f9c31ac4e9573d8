/*
 * Carries out what a zone does when it changes hands. The building zone works in two steps:
 * ShowBuilding finds the building's cost asset and puts its model on display, and a later capture
 * creates the real building from that same asset. The notifying zone only passes the news on as
 * events.
 */
#include "game/modes/zones/stage_effects.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/buildings/catalogue/dictionary_so_building_type.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/world/fog_of_war/unit_clear_fog_war.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "game/world/walkability/grid_map_walkeability.h"
#include "platform/model/model.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {

void CaptureZoneCaptureBuilding::ShowBuilding() {
  soBuildingCreateCost = DictionarySOBuildingType::Instance->GetSOBuildingCreateCost(
      DictionaryConnectionPlayers::Instance->LocalPlayerIdCount(), *soBuildingType);
  const Building& building = *soBuildingCreateCost->prefabBuilding;
  refMeshRenderer->model = building.GetMeshBuildingAtLastLevel();
  // The handler is added before the bounds component is enabled, so a full visibility reported on
  // enabling is still heard.
  refUnitBoundsStaticFogWar->OnFullVisible.Add({this, [this] { refUnitClearFogWar->SetEnabled(true); }});
  refUnitBoundsStaticFogWar->SetEnabled(true);
  // Uses the same rounded place as the building created on capture, so both cover the same cells.
  GridMapWalkeability::QueueFootprint(building.FootprintAt(BuildingPlace()), false);
}

void CaptureZoneCaptureBuilding::OnZoneCaptured(const std::string& playerIdLogin) {
  if (playerIdLogin != DictionaryConnectionPlayers::LocalPlayerIdLogin()) return;
  const PlayerObjects& player = *DictionaryConnectionPlayers::Instance->LocalPlayerObjects();
  // Relies on ShowBuilding having run, since that fills soBuildingCreateCost.
  Building& building = Building::Create(*soBuildingCreateCost, BuildingPlace(), player);
  building.SetFullBuilded();
  building.Spawn(player.RefNetworkConnection);
  Despawn();
  // Raised last, so listeners find the building already spawned.
  OnBuildingCaptured.Raise();
}

void CaptureZoneCaptureEventNotify::OnZoneCaptured(const std::string& playerIdLogin) {
  if (playerIdLogin != DictionaryConnectionPlayers::LocalPlayerIdLogin()) return;
  OnZoneCapturedNotify.Raise();
  if (destroyOnCapture) Despawn();
}

void CaptureZoneCaptureEventNotify::OnZoneLose(const std::string& playerIdLogin) {
  if (playerIdLogin == DictionaryConnectionPlayers::LocalPlayerIdLogin()) OnZoneLoseNotify.Raise();
}

}  // namespace varnokast
