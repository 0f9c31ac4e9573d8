/*
 * Runs the gathering cycle: walk to the ordered place, choose a resource beside it, fill the
 * backpack, deliver, and return until the resource is gone. CouBehaviourMoveToPosition sets the
 * target and hands over to CouBehaviourWork, which repeats collecting and delivering. When no
 * target is left, CouFindMore searches from the last known resource position and either starts the
 * walk again or goes idle. The steps share the target, its last position, the resource kind and
 * the backpack.
 */
#include "game/buildings/resources/world_resource.h"
#include "game/core/extensions.h"
#include "game/units/entity/unit.h"
#include "game/units/villagers/unit_behaviour_villager.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/navigation/path_follower.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace varnokast {

// A resource is either still a value in the grid or already an object in the world, so the grid is
// asked first and the instance second.
NatureResourceType UnitBehaviourVillager::GetActualCollectResourceFromWorldPosition(Vec3 position) {
  GridmapResources& resources = *GridmapResources::Instance;
  const NatureResourceType dormant =
      resources.RefGridResourcesValues().GetValueFromPositionWorld(position.x, position.z);
  if (dormant != NatureResourceType::None) return dormant;
  // Changes `position` in place to the centre of its cell, which the lookup below uses; the
  // parameter is a copy, so the caller's position is untouched.
  resources.RefGridResourcesValues().ConvertWorldPositionToWorldPositionCentered(position);
  const Ref<WorldResource> started = resources.GetWorldResourceInstancedAtPosition(position);
  return started ? ResourceOfTag(started->GetObject().tag) : NatureResourceType::None;
}

std::vector<Ref<WorldResource>> UnitBehaviourVillager::ResourcesInReach() const {
  constexpr float kReach = 1.45f;
  std::array<Collider*, 20> buffer;
  std::vector<Ref<WorldResource>> found;
  for (const Collider* hit : OverlapSphere(Position(), kReach, layerMaskResources, buffer)) {
    const Ref<WorldResource> resource = hit->GetComponent<WorldResource>();
    if (resource &&
        CheckIfTwoNatureResourceTypeAreTheSame(actualCollectResource, ResourceOfTag(resource->GetObject().tag)))
      found.push_back(resource);
  }
  return found;
}

// False for a null target too, since ResourcesInReach leaves out null references.
bool UnitBehaviourVillager::GetIfUnitCollisionWithActualCollectResource() const {
  return std::ranges::count(ResourcesInReach(), refWorldResourceTarget) > 0;
}

Sequence UnitBehaviourVillager::CouBehaviourMoveToPosition() {
  const PathFollower& follower = refUnit->RefFollowerEntity();
  refUnit->SetPositionToMove(lastPositionWorldResourceTarget, true);
  // Arrival is read before the choice, so the last round can still pick a target. With a stop
  // distance of 1, choosing begins once less than 1.3 remains.
  for (bool arrived = false; !arrived;) {
    co_await NextFrame();
    arrived = AtEndOfPath();
    const bool near = follower.RemainingDistance() < 1.3f * follower.stopDistance;
    if (near && actualCollectResource != NatureResourceType::None && !refWorldResourceTarget)
      co_await CouChooseResourceBeside();
  }
  // Also reached without a target, in which case CouBehaviourWork goes straight to CouFindMore.
  SetBehaviourWork(Position());
}

Sequence UnitBehaviourVillager::CouChooseResourceBeside() {
  GridmapResources& resources = *GridmapResources::Instance;
  std::vector<Vec2i> cells;
  resources.GetListOfGridPositionsOfNatureResourcesTypeAdjacentsToPosition(cells, Position(), actualCollectResource,
                                                                           false);
  for (const Vec2i cell : cells) {
    if (!resources.GetIfGridPositionHaveAdjacentPositionEmpty(Position(), cell.x, cell.y)) continue;
    const Vec3 center = resources.RefGridResourcesValues().ConvertGridPositionToWorldPositionCentered(cell.x, cell.y);
    resources.InstanceWorldResourceAtWorldPosition(center);
    co_await NextFrame();
    // Looked up a frame after it was requested. If it is still null, the search below falls back
    // on resources that are already in the world.
    refWorldResourceTarget = resources.GetWorldResourceInstancedAtPosition(center);
    break;
  }

  if (!refWorldResourceTarget) {
    std::vector<Ref<WorldResource>> started;
    resources.GetAllWorldResourcesInstancedInAdjacentsToPosition(started, Position(), actualCollectResource);
    // In a crowd he may have come to stand at a corner.
    if (started.empty()) started = ResourcesInReach();
    if (!started.empty()) refWorldResourceTarget = ExtensionRamdom::ChooseRamdomFromArray(started);
  }
  // Kept apart from the target because CouFindMore needs the place after the resource itself is
  // gone.
  if (refWorldResourceTarget) lastPositionWorldResourceTarget = refWorldResourceTarget->Position();
}

Sequence UnitBehaviourVillager::CouBehaviourWork() {
  while (refWorldResourceTarget) {
    // After a delivery his destination is still at the storage, so this sends him back; while he
    // stays at the resource no new order is given.
    if (Distance(refUnit->PositionDestination(), refWorldResourceTarget->Position()) > 0.5f)
      refUnit->SetPositionToMove(refWorldResourceTarget->Position());
    co_await Until([this] { return AtEndOfPath(); });
    co_await CouCollectResource();
    if (!CanCollectMoreResources()) co_await CouDeliver();
    co_await NextFrame();
  }
  co_await CouFindMore();
}

Sequence UnitBehaviourVillager::CouCollectResource() {
  if (!GetIfUnitCollisionWithActualCollectResource()) {
    // Clearing the target ends the loop in CouBehaviourWork, which then looks for another
    // resource.
    refWorldResourceTarget = nullptr;
    co_return;
  }
  const NatureResourceType kind = actualCollectResource;
  int16_t& carried = GetIfNatureResourceTypeIsGold(kind)   ? backpack.gold
                     : GetIfNatureResourceTypeIsFood(kind) ? backpack.food
                                                           : backpack.wood;
  grabbingResource.Set(true);
  RpcPlayAnimationCollectResource(kind);
  // Collects first and waits afterwards, and room is checked only before each grab. With a limit
  // of 5 and 2 a grab, the load can go 2, 4, 6.
  while (CanCollectMoreResources() && refWorldResourceTarget) {
    carried = Saturate<int16_t>(carried + refWorldResourceTarget->GetResourceQuantity(
                                              Saturate<int16_t>(quantityResourceCollectedByIntervalTime)));
    co_await Seconds(intervalTimeToCollectEachResource);
  }
  grabbingResource.Set(false);
  // Shown only when full. If the resource runs out first, the partial load stays and counts
  // towards the limit at the next one.
  if (!CanCollectMoreResources()) RpcEnableBackpack(kind);
}

Sequence UnitBehaviourVillager::CouFindMore() {
  Vec3 found;
  if (actualCollectResource != NatureResourceType::None) {
    co_await GridmapResources::Instance->CouGetGridPositionOfNatureResourceOfTypeMoreNear(
        lastPositionWorldResourceTarget, actualCollectResource, [&found](Vec3 place) { found = place; });
    co_await NextFrame();
  }
  // A zero position means that nothing was found, or that there was no kind to search for.
  IsZero(found) ? SetBehaviourIdle(Position()) : EnterToBehaviourMoveToPosition(found);
}

}  // namespace varnokast
