/*
 * Translates a villager's behaviour events into what the player sees: animation, tools, the
 * backpack, the flying load, the counters and the route marks. OnClientStart connects the
 * handlers, some of them for the owner alone. The backpack's visibility carries state between
 * handlers, since ShowBackpack turns it on and ShowDelivery reads it to know which load to throw.
 * A build order starts a search that repeats each frame until there is something to mark.
 */
#include "game/units/villagers/villager_view.h"

#include "game/battle_ui/marks/dictionary_draw_unit_special_routes.h"
#include "game/battle_ui/villagers/button_villagers_doing_anything.h"
#include "game/battle_ui/villagers/container_villagers_work_count.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/entity/building_town_center.h"
#include "game/buildings/market/building_market.h"
#include "game/buildings/registry/building_utilities.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/core/pooling/pool.h"
#include "game/units/view/unit_animation_controller.h"
#include "game/units/view/unit_view.h"
#include "game/units/villagers/backpack_deliver_animation.h"
#include "game/units/villagers/unit_behaviour_villager.h"
#include "game/units/villagers/unit_villager.h"
#include "game/world/fog_of_war/unit_fog_war.h"

namespace varnokast {

void VillagerView::OnClientStart() {
  UnitBehaviourVillager& behaviour = refUnitVillager->RefUnitBehaviourVillager();
  behaviour.onGrabbingChanged.Add(
      {refUnitVillagerAnimationController, &UnitVillagerAnimationController::SetGrabbingResourceState});
  behaviour.onWorkBegan.Add({this, &VillagerView::ShowWork});
  behaviour.onBackpackFilled.Add({this, &VillagerView::ShowBackpack});
  behaviour.onBackpackDelivered.Add({this, &VillagerView::ShowDelivery});
  // Idle and route displays belong to the owner's HUD, so other clients stop here.
  if (!IsOwner()) return;

  behaviour.onBehaviourChanged.Add({this, &VillagerView::ShowBehaviour});
  // A new route makes a pending search for a building pointless, so it is stopped.
  refUnitVillager->onRouteOrdered.Add({this, &VillagerView::StopAllSequences});
  refUnitVillager->onBuildOrdered.Add({this, [this](Vec3 position) {
                                         // Stops the search of an earlier build order, so that
                                         // only the latest one can add a mark.
                                         StopAllSequences();
                                         StartSequence(CouCheckForBuildingAtPosition(position));
                                       }});
}

// Idle puts him on the idle button and takes him out of the work counts. Other behaviours only
// take him off the button; he is counted again in ShowWork, where the resource is known.
void VillagerView::ShowBehaviour(UnitBehaviours behaviour) const {
  if (!ButtonVillagersDoingAnything::Instance) return;
  const uint16_t id = refUnitVillager->UnitBattleId();
  if (behaviour != UnitBehaviours::Idle) return ButtonVillagersDoingAnything::Instance->RemoveVillagerDoingAnything(id);
  ButtonVillagersDoingAnything::Instance->AddVillagerDoingAnything(id);
  ContainerVillagersWorkCount::Instance->RemoveVillager(id);
}

void VillagerView::ShowWork(NatureResourceType kind) const {
  refUnitVillagerAnimationController->PlayAnimationGrabResource(kind,
                                                                refUnitVillager->SoUnitBattle().attackingAnimationTime);
  // Tools of the other kinds are switched off in the same pass, so changing resource needs no
  // separate clean-up.
  for (const VillagerGear& item : gear) item.tool->SetActive(CheckIfTwoNatureResourceTypeAreTheSame(item.kind, kind));
  if (IsOwner() && ContainerVillagersWorkCount::Instance)
    ContainerVillagersWorkCount::Instance->AddVillagerWork(refUnitVillager->UnitBattleId(), kind);
}

void VillagerView::ShowBackpack(NatureResourceType kind) const {
  for (const VillagerGear& item : gear)
    item.backpack->SetActive(CheckIfTwoNatureResourceTypeAreTheSame(item.kind, kind));
}

void VillagerView::ShowDelivery() const {
  constexpr float kNearby = 2;  // metres
  constexpr float kThrow = 3;  // metres
  // Off screen nothing changes, so the backpack stays on his back until it is next filled.
  if (!CameraRenderBoundsXZ::Instance->GetIfWorldPositionCanBeRendered(Position())) return;

  std::vector<Ref<Building>> near;
  BuildingUtilities::GetListBuildingInVisionRange(near, Position(), kNearby,
                                                  refUnitVillager->RefUnitBehaviour().LayerMaskBuildingsOwn());
  Ref<Building> townCenter;
  Ref<Building> market;
  // Keeps the first town centre and the first market in range, and the town centre wins if both
  // are there.
  for (const Ref<Building>& building : near) {
    if (!townCenter && building.As<BuildingTownCenter>()) townCenter = building;
    if (!market && building.As<BuildingMarket>()) market = building;
  }
  const Ref<Building> target = townCenter ? townCenter : market;
  // The forward direction is only a filler, as a load without a target is not thrown.
  const Vec3 direction = target ? Normalized(target->Position() - Position()) : kForward;
  const bool seen = !GetComponent<UnitView>()->RefUnitDynamicFogWar().IsHideInFogWar();
  // Half a metre in front of the model, in the direction that it faces.
  const Vec3 start = Position() + refUnitVillager->transformUnit3DVisual->Forward() / 2.0f;

  for (const VillagerGear& item : gear) {
    // Only the backpack on show is thrown, so a delivery without one shows nothing.
    if (!item.backpack->IsActiveSelf()) continue;
    item.backpack->SetActive(false);
    // In the fog the backpack still comes off, but no flying load gives him away.
    if (!seen) continue;
    const Ref<BackpackDeliverAnimation> load = Pool::Instance->InstantiateGameObjectPooleable<BackpackDeliverAnimation>(
        item.backpackDeliverAnimation->GetObject(), start);
    if (!target) {
      load->Linger();
    } else {
      // The load flies 3 metres towards the building, whatever the distance: from x = 10 with the
      // target at x = 14 it ends at 13. Only a market passes on its own object.
      load->ExecuteAnimation(Position() + direction * kThrow,
                             townCenter ? nullptr : &market->GetGameObjectBuildingAtLastLevel());
    }
  }
}

// The site may not exist on this phone yet, so the search repeats every frame. It ends with the
// first match, when the route drawer is gone, or when a later order stops it.
Sequence VillagerView::CouCheckForBuildingAtPosition(Vec3 position) {
  constexpr float kRadius = 0.25f;
  const UnitBehaviourVillager& behaviour = refUnitVillager->RefUnitBehaviourVillager();
  const uint16_t id = refUnitVillager->UnitBattleId();
  for (const Ref<DictionaryDrawUnitSpecialRoutes> routes = DictionaryDrawUnitSpecialRoutes::Instance; routes;
       co_await NextFrame()) {
    // A construction site comes before a finished building at the same place, so the mark is for
    // building rather than repairing.
    if (const auto site = BuildingUtilities::GetTemplateBaseToBuildingAtPosition(
            position, behaviour.layerMaskTemplateBaseToBuilding, kRadius)) {
      co_return routes->AddTemplateBaseToBuildingRouteToUnitVillager(site, id);
    }
    if (const auto building =
            BuildingUtilities::GetBuildingAtPosition(position, behaviour.LayerMaskBuildingsOwn(), kRadius)) {
      co_return routes->AddRepairBuildingRouteToUnitVillager(building->BuildingBattleId(), id);
    }
  }
}

// Chooses anew at each enabling, and needs at least one child to choose from.
void VillagerHeadRandomize::OnEnable() {
  const std::span<SceneObject* const> heads = GetObject().Children();
  const SceneObject* chosen = heads[Rng().Range(0, static_cast<int>(heads.size()))];
  for (SceneObject* head : heads) head->SetActive(head == chosen);
}

}  // namespace varnokast
