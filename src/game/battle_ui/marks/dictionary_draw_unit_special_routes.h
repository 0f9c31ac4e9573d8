#pragma once

#include "game/battle_ui/local_battle.h"
#include "game/core/singleton.h"

namespace varnokast {

class TemplateBaseToBuilding;
struct Pen;

/// Remembers where the local player has sent units to patrol, repair and build, and draws that on the ground.
class DictionaryDrawUnitSpecialRoutes : public Singleton<DictionaryDrawUnitSpecialRoutes> {
 public:
  /// A new route begins where the unit stands.
  void AddPatrolRoutePointOfUnitBattle(uint16_t unitBattleId, Vec3 point);
  void AddRepairBuildingRouteToUnitVillager(uint16_t buildingBattleId, uint16_t unitBattleId);
  void AddTemplateBaseToBuildingRouteToUnitVillager(Ref<TemplateBaseToBuilding> site, uint16_t unitBattleId);

  /// Takes the unit out of every route: when it is gone, and when it is given another order.
  void OnUnitBattleIdRemoved(uint16_t unitBattleId);
  void OnBuildingBattleIdRemoved(uint16_t buildingBattleId);
  /// A site that is destroyed is forgotten without this.
  void OnTemplateBaseToBuildingRemoved(Ref<TemplateBaseToBuilding> site);

 private:
  using Villagers = OrderedSet<uint16_t>;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void DrawPatrols(Pen pen) const;
  void DrawWork(Pen pen) const;

  float animationSpeed = 1;  ///< dashes a second
  float patrolThickness = 0.01f;  ///< metres
  float offsetAnimation = 0;
  OrderedMap<uint16_t, std::vector<Vec2>> dictionaryUnitId_PolylinePath;
  OrderedMap<uint16_t, Villagers> dictionaryBuildingBattleId_HashSetUnitBattleIdVillager;
  OrderedMap<Ref<TemplateBaseToBuilding>, Villagers> dictionaryTemplateBaseToBuilding_HashSetUnitBattleIdVillager;
  RegistryWatch unitRemovals;
  RegistryWatch buildingRemovals;

  AUTHORED(DictionaryDrawUnitSpecialRoutes, Singleton, (animationSpeed, patrolThickness))
};

}  // namespace varnokast
