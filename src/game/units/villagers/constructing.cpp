/*
 * Runs a villager's building work. An order leads first to the player's own site at that point,
 * then to the building that stands there, and the villager walks up, works until nothing is left
 * to do and looks for the next task in sight. Sites and buildings can vanish during any wait, so
 * references are tested again after each one.
 */
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/building_utilities.h"
#include "game/core/extensions.h"
#include "game/units/entity/unit.h"
#include "game/units/villagers/unit_behaviour_villager.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace varnokast {

namespace {

constexpr float kOrderRadius = 0.25f;  ///< metres round the point of an order

bool NeedsWork(const Ref<Building>& building) {
  return building && (!building->ConstructionBuildingFinished() || building->BuildingNeedsReparation());
}

// The random length keeps villagers who failed together from all trying again at once.
Wait PauseBeforeRetry() { return Seconds(Rng().Range(0.75f, 1.25f)); }

}  // namespace

Sequence UnitBehaviourVillager::CouBehaviourBuild(Vec3 position) {
  constexpr float kReachOfSite = 1;
  constexpr float kReachOfBuilding = 1.5f;
  grabbingResource.Set(false);

  Ref<Building> building;
  for (const Ref<TemplateBaseToBuilding> site = OwnSiteAt(position, kOrderRadius); site && site->IsSpawned();) {
    // Copied, as the distance is still needed after a walk during which the site may vanish.
    const Bounds footprint = site->boundsTemplateBaseToBuilding;
    if (DistanceTo(footprint) > kReachOfSite) co_await CouApproach(site, footprint, 0);
    if (site && site->IsSpawned() && DistanceTo(footprint) <= kReachOfSite) {
      building = site->VillagerWantStartToBuildThis();
    } else {
      co_await PauseBeforeRetry();
    }
  }

  // Covers an order given on a standing building, and a site that went before this villager could
  // start it.
  if (!building) building = BuildingUtilities::GetBuildingAtPosition(position, LayerMaskBuildingsOwn(), kOrderRadius);
  while (NeedsWork(building)) {
    if (DistanceTo(building->boundsBuilding) > kReachOfSite)
      co_await CouApproach(building, building->boundsBuilding, 0.15f);
    // Wider than the distance that starts a walk: a villager who stops 1.3 m away works instead of
    // walking again.
    if (building && DistanceTo(building->boundsBuilding) <= kReachOfBuilding) {
      co_await CouWorkOn(building);
      co_return TakeNextTask();
    }
    if (building) co_await PauseBeforeRetry();
  }
  BackToWork();
}

Sequence UnitBehaviourVillager::CouApproach(Ref<Component> target, Bounds bounds, float margin) {
  const Vec3 center = FromXZ(XZ(bounds.center));
  // With a half-depth of 3 m and a margin of 0.15, the goals on this axis lie 3.15 m either side
  // of the centre.
  const Vec3 along = kForward * (bounds.extents.z + margin);
  const Vec3 across = kRight * (bounds.extents.x + margin);
  const std::array sides{center + along, center - along, center + across, center - across};
  const PathRequest path = Navigation::Instance->RequestPathToNearest(Position(), sides);
  co_await Until([&] { return path->IsDone(); });
  // The callers see that the villager is still too far, pause and try again.
  if (path->State() == PathState::Failed) co_return;

  // Builders spread along the wall, or those who come late would find no room at it.
  const Vec3 end = path->EndPoint();
  // A path that ends mainly to the side along x meets a wall that runs along z, so the shift goes
  // along z, by up to 0.8 of that half-length.
  const Vec3 wall = std::abs(end.x - center.x) > std::abs(end.z - center.z) ? along : across;
  refUnit->SetPositionToMove(end + wall * Rng().Range(-0.8f, 0.8f), true);
  co_await Until([&] { return !target || AtEndOfPath(); });
}

Sequence UnitBehaviourVillager::CouWorkOn(Ref<Building> building) {
  using enum NatureResourceType;
  grabbingResource.Set(true);
  RpcPlayAnimationCollectResource(ExtensionRamdom::ChooseRamdomFromArray(std::vector{Food, Gold, WoodTaiga1}));
  while (NeedsWork(building)) {
    co_await Seconds(1);
    // Each second adds one piece of work, and a refusal ends the job.
    if (!building || !building->BuildOrRepairBuilding()) break;
  }
  grabbingResource.Set(false);
}

Ref<TemplateBaseToBuilding> UnitBehaviourVillager::OwnSiteAt(Vec3 position, float radius) const {
  for (const Collider* hit : OverlapSphere(position, radius, layerMaskTemplateBaseToBuilding)) {
    const Ref<TemplateBaseToBuilding> site = hit->GetComponentInParent<TemplateBaseToBuilding>();
    // The first match is taken, which need not be the nearest.
    if (site && site->IsSpawned() && site->PlayerIdLogin() == PlayerIdLogin()) return site;
  }
  return {};
}

void UnitBehaviourVillager::TakeNextTask() {
  const float sight = RefUnitStats().VisionRange();
  // Sites come before unfinished buildings; finished ones that are merely damaged are not taken up
  // here.
  if (const Ref<TemplateBaseToBuilding> site = OwnSiteAt(Position(), sight)) return SetBehaviourBuild(site->Position());

  std::vector<Ref<Building>> buildings;
  BuildingUtilities::GetListBuildingInVisionRange(buildings, Position(), sight, LayerMaskBuildingsOwn());
  for (const Ref<Building>& building : buildings) {
    if (!building->ConstructionBuildingFinished()) return SetBehaviourBuild(building->Position());
  }
  BackToWork();
}

}  // namespace varnokast
