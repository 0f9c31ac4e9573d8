/*
 * Keeps one figure for each unit type that has been queued and switches it on or off as the queue
 * changes. The first update for a type creates its figure on the next free spot; later updates
 * reuse it. The map of figures is also what ShowLevels walks to match them to the researched
 * technologies, both after a creation and after any research.
 */
#include "game/buildings/view/building_show_queue_creation_status.h"

#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/units/catalogue/dictionary_so_unit_create_cost.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/view/unit_visual_upgrades_controller.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {

void BuildingShowQueueCreationStatus::OnClientStart() {
  const Ref<BuildingQueuesHandle> queues = refBuilding->RefBuildingQueuesHandle();
  // Other players' clients and buildings without queues never subscribe, so their map of figures
  // stays empty.
  if (!IsOwner() || !queues) return;
  queues->OnUnitsQueueUpdated.Add({this, &BuildingShowQueueCreationStatus::OnUnitsQueueUpdated});
  refBuilding->RefDictionaryTechnologiesPlayer().SuscribeToAnyTechnologyResearched(
      {this, &BuildingShowQueueCreationStatus::ShowLevels}, false);
}

void BuildingShowQueueCreationStatus::OnUnitsQueueUpdated(uint8_t costId, uint8_t quantity) {
  auto& figures = dictionarySoUnitType_UnitVisualUpgradesController;
  const Ref<SOUnitType> type = (*DictionarySOUnitCreateCost::Instance)[costId]->soUnitType;
  // The key is the unit type and not the cost id, so two costs for the same type share one figure.
  if (!figures.contains(type)) {
    const auto& spots = transformContainerShowUnitsInQueue->Children();
    // Entries are never erased, so the map's size is the index of the next free spot: with two
    // figures, a third type gets spots[2]. Returning when all are taken also keeps at() below from
    // being reached without an entry.
    if (figures.size() >= spots.size()) return;
    CreateFigure(*type, *spots[figures.size()]);
  }
  figures.at(type)->GetObject().SetActive(quantity > 0);
}

void BuildingShowQueueCreationStatus::CreateFigure(SOUnitType& type, SceneObject& spot) {
  const SceneObject& model =
      *DictionarySOUnitType::Instance->GetSOUnitCreateCost(PlayerIdCount(), type)->prefabUnit->transformUnit3DVisual;
  // Created inactive and dressed first; OnUnitsQueueUpdated then decides whether it is shown.
  UnitVisualUpgradesController& figure = Instantiate(prefabFigure, {.parent = spot, .active = false});
  figure.arrayModelsUpgrade = model.GetComponent<UnitVisualUpgradesController>()->arrayModelsUpgrade;
  figure.GetComponent<MeshRenderer>()->model = model.GetComponent<MeshRenderer>()->model;
  figure.GetComponent<Animator>()->graph = model.GetComponent<Animator>()->graph;
  figure.SetTeamColor(PlayerIdLogin());
  // Must come before ShowLevels, which reaches only the figures in the map.
  dictionarySoUnitType_UnitVisualUpgradesController[type] = figure;
  ShowLevels();
}

void BuildingShowQueueCreationStatus::ShowLevels() {
  const auto researched = [this](const Ref<SOTechnology>& technology) {
    return refBuilding->RefDictionaryTechnologiesPlayer().GetIfTechnologyIsResearched(technology->Id);
  };
  for (const auto& [type, figure] : dictionarySoUnitType_UnitVisualUpgradesController) {
    const Unit& unit = *DictionarySOUnitType::Instance->GetSOUnitCreateCost(PlayerIdCount(), *type)->prefabUnit;
    // The level is the number of researched technologies in the unit's list, whatever their order:
    // two out of three give level 2.
    figure->SetUnitVisualsToLevel(
        static_cast<int>(std::ranges::count_if(unit.soTechnologyUpgradeIndexGenerationUnit, researched)));
  }
}

}  // namespace varnokast
