/*
 * Finds the nearest matching resource or living building, moves one of the hand's spots above it,
 * centres the camera there and raises the tap event. PointHand starts it all, and Target does the
 * search from this object's position.
 */
#include "game/campaign/tutorial/point_hand_at_nearest.h"

#include "game/battle_ui/hints/hand_indication_controller.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/units/entity/health_points_component.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/resources/gridmap_resources.h"

namespace varnokast {

std::optional<Vec3> PointHandAtNearest::Target() const {
  // A resource kind takes precedence: soBuildingType is read only when the kind is None.
  if (natureResourceType != NatureResourceType::None) {
    const Vec3 found =
        GridmapResources::Instance->GetNatureResourceTypeNearToPosition(Position(), searchRadius, natureResourceType);
    // The search answers with a zero vector when it finds nothing.
    return IsZero(found) ? std::nullopt : std::optional(found);
  }
  std::optional<Vec3> nearest;
  for (const auto& [id, building] : DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings()) {
    if (!building || building->IsLocalPlayer() != ofLocalPlayer || building->SoBuildingTypeId() != soBuildingType->id)
      continue;
    // One that has just fallen is still registered while its fall is told.
    if (building->RefHealthPointsComponent().HealthPoints() <= 0) continue;
    // The comparison is strict, so of two equally distant buildings the one met first stays.
    if (!nearest || Distance(building->Position(), Position()) < Distance(*nearest, Position()))
      nearest = building->Position();
  }
  return nearest;
}

void PointHandAtNearest::PointHand() {
  HandIndicationController& hand = *HandIndicationController::Instance;
  if (const std::optional<Vec3> target = Target()) {
    hand.arrayWrapperHandIndicationPosition.at(spot).position = *target + kUp * heightAboveTarget;
    CameraMovement::Instance->SetCameraPosition(Vec3(target->x, 0, target->z));
  }
  // Raised after the spot has moved, so that a listener reading the spot finds the new place.
  seHandIndicationPlayIndicationClickSimple->ExecuteEvent(spot);
}

}  // namespace varnokast
