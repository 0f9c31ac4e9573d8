/*
 * Draws dashed lines for the patrols of selected units and for villagers sent to a building or a
 * building site, from three maps that the Add methods fill. Removal events prune the maps, and
 * sites that have gone are dropped at the start of each late update. That update then advances the
 * dashes and hands the same pen by value to both drawing passes, so the colour and thickness set
 * in one do not reach the other.
 */
#include "game/battle_ui/marks/dictionary_draw_unit_special_routes.h"

#include "game/battle_ui/selection/units_selection.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/entity/building.h"
#include "game/units/entity/unit.h"
#include "platform/render/shapes/shapes.h"

namespace varnokast {
namespace {

template <class Routes, class Test>
void EraseRoutesIf(Routes& routes, Test test) {
  // The keys are collected first and erased afterwards, because erasing an entry inside the
  // range-for would invalidate the iterator it stands on. The test may change the villagers it is
  // given.
  std::vector<typename Routes::key_type> doomed;
  for (auto& [target, villagers] : routes) {
    if (test(target, villagers)) doomed.push_back(target);
  }
  for (const auto& target : doomed) routes.erase(target);
}

void DrawWorkplace(const Pen& pen, Vec3 position, const Bounds& bounds, const OrderedSet<uint16_t>& villagers) {
  constexpr float kRim = 0.25f;
  for (const uint16_t id : villagers) {
    // An id that finds no unit just gets no line; the others and the outline are still drawn.
    if (const Ref<Unit> villager = FindUnit(id))
      pen.Line(XZ(villager->Position()), XZ(bounds.ClosestPoint(villager->Position())));
  }
  pen.RoundedRectangle(XZ(position), XZ(bounds.Size()) + kRim, kRim);
}

}  // namespace

void DictionaryDrawUnitSpecialRoutes::OnEnable() {
  unitRemovals.Start(RegistryWatch::Change::UnitRemoved,
                     {this, &DictionaryDrawUnitSpecialRoutes::OnUnitBattleIdRemoved});
  buildingRemovals.Start(RegistryWatch::Change::BuildingRemoved,
                         {this, &DictionaryDrawUnitSpecialRoutes::OnBuildingBattleIdRemoved});
}

void DictionaryDrawUnitSpecialRoutes::OnDisable() {
  unitRemovals.Stop();
  buildingRemovals.Stop();
}

void DictionaryDrawUnitSpecialRoutes::AddPatrolRoutePointOfUnitBattle(uint16_t unitBattleId, Vec3 point) {
  std::vector<Vec2>& route = dictionaryUnitId_PolylinePath[unitBattleId];
  // A new route begins where the unit stands now, so the first patrol point already makes a line
  // of two points. The unit must be registered at this moment.
  if (route.empty()) route.push_back(XZ(FindUnit(unitBattleId)->Position()));
  route.push_back(XZ(point));
}

void DictionaryDrawUnitSpecialRoutes::AddRepairBuildingRouteToUnitVillager(uint16_t buildingBattleId,
                                                                           uint16_t unitBattleId) {
  // The first villager creates the entry, and the set holds each one once, however often it is
  // sent.
  dictionaryBuildingBattleId_HashSetUnitBattleIdVillager[buildingBattleId].insert(unitBattleId);
}

void DictionaryDrawUnitSpecialRoutes::AddTemplateBaseToBuildingRouteToUnitVillager(Ref<TemplateBaseToBuilding> site,
                                                                                   uint16_t unitBattleId) {
  dictionaryTemplateBaseToBuilding_HashSetUnitBattleIdVillager[site].insert(unitBattleId);
}

void DictionaryDrawUnitSpecialRoutes::OnUnitBattleIdRemoved(uint16_t unitBattleId) {
  dictionaryUnitId_PolylinePath.erase(unitBattleId);
  const auto leavesItEmpty = [&](const auto&, Villagers& villagers) {
    // Only a set that this very removal empties is dropped: when unit 7 goes, {7} takes its
    // outline with it, while {7, 9} stays as {9}.
    return villagers.erase(unitBattleId) && villagers.empty();
  };
  EraseRoutesIf(dictionaryBuildingBattleId_HashSetUnitBattleIdVillager, leavesItEmpty);
  EraseRoutesIf(dictionaryTemplateBaseToBuilding_HashSetUnitBattleIdVillager, leavesItEmpty);
}

void DictionaryDrawUnitSpecialRoutes::OnBuildingBattleIdRemoved(uint16_t buildingBattleId) {
  dictionaryBuildingBattleId_HashSetUnitBattleIdVillager.erase(buildingBattleId);
}

void DictionaryDrawUnitSpecialRoutes::OnTemplateBaseToBuildingRemoved(Ref<TemplateBaseToBuilding> site) {
  dictionaryTemplateBaseToBuilding_HashSetUnitBattleIdVillager.erase(site);
}

void DictionaryDrawUnitSpecialRoutes::OnLateUpdate() {
  // Has to come before DrawWork, which uses each site without testing it.
  EraseRoutesIf(dictionaryTemplateBaseToBuilding_HashSetUnitBattleIdVillager,
                [](const auto& site, const Villagers&) { return !site; });
  // Wraps at 1, so the offset never grows large enough to lose precision: 0.98 plus 0.05 goes on
  // from 0.03.
  offsetAnimation = Repeat(offsetAnimation + animationSpeed * Time::Delta(), 1);
  const Pen pen{.dashes = Dashes{0.5f, 0.15f, offsetAnimation}, .placement = Compose(kUp * 0.15f)};
  DrawPatrols(pen);
  DrawWork(pen);
}

void DictionaryDrawUnitSpecialRoutes::DrawPatrols(Pen pen) const {
  // Two points give an opacity of 1 - 0.6 * 0.6 = 0.64 and three give 0.784, so longer routes look
  // more solid.
  constexpr float kOpacityOfAPoint = 0.4f;
  pen.thickness = patrolThickness;
  for (const auto& [id, route] : dictionaryUnitId_PolylinePath) {
    // The route is only passed over, not erased, and shows again when the unit is selected.
    if (!UnitsSelection::Instance->HashSetSelectedUnitBattleId().contains(id)) continue;
    // As opaque as if it were drawn once for each of its points.
    pen.color = kWhite.WithAlpha(1 - std::pow(1 - kOpacityOfAPoint, static_cast<float>(route.size())));
    pen.Polyline(route, false);
  }
}

void DictionaryDrawUnitSpecialRoutes::DrawWork(Pen pen) const {
  pen.color = {0, 0.97f, 1, 0.77f};
  pen.thickness = 0.15f;
  for (const auto& [id, villagers] : dictionaryBuildingBattleId_HashSetUnitBattleIdVillager) {
    // Looked up anew in each frame, so an id that finds no building draws nothing while its entry
    // waits for the removal event.
    if (const Ref<Building> building = FindBuilding(id))
      DrawWorkplace(pen, building->Position(), building->boundsBuilding, villagers);
  }
  for (const auto& [site, villagers] : dictionaryTemplateBaseToBuilding_HashSetUnitBattleIdVillager) {
    DrawWorkplace(pen, site->Position(), site->boundsTemplateBaseToBuilding, villagers);
  }
}

}  // namespace varnokast
