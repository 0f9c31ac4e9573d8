/*
 * Gives a construction site its look and controls on a client. Allies see the model of the coming
 * building; the owner also gets a cancel button, a message when the site is displaced, and
 * villagers sent to the place. The button keeps a reference to its site, follows it across the
 * screen and destroys itself once that reference is empty.
 */
#include "game/buildings/construction/construction_site_view.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_ui/local_battle.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/battle_ui/villagers/choose_villager_to_build.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/view/viewer.h"
#include "game/units/entity/unit.h"
#include "game/units/villagers/unit_villager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

void ConstructionSiteView::OnClientStart() {
  TemplateBaseToBuilding& site = *refTemplateBaseToBuilding;
  // The model is switched on further down, so this view never does it for an enemy, nor without a
  // cost to take the model from.
  if (RelationToViewer(site.PlayerIdLogin()) == Relation::Enemy || !site.Cost()) return;
  refMeshRenderer->model = site.Cost()->prefabBuilding->GetMeshBuildingAtLastLevel();
  refMeshRenderer->material =
      IsOwner() ? materialTemplateBaseToBuildingLocalPlayer : materialTemplateBaseToBuildingAllyPlayer;
  refMeshRenderer->SetEnabled(true);
  PunchScale(refMeshRenderer->GetObject(), 0.15f, 0.2f, 3);
  audioSourcePlacement->Play();
  if (!IsOwner()) return;

  Instantiate(prefabButtonCancel, {.parent = FindByTag("CanvasInBattleDinamyc")}).Setup(site);
  site.boxCollider->SetEnabled(true);
  site.onDisplaced.Add({this, &ConstructionSiteView::OnDisplaced});
  CallVillagerToBuildThis();
}

void ConstructionSiteView::CallVillagerToBuildThis() const {
  // Skips an empty villager, which lets the search below hand over its result unchecked.
  const auto send = [this](const Ref<UnitVillager>& villager) {
    if (villager) villager->RpcSetPositionToBuildBuildingClientSide(XZ(Position()));
  };
  UnitsSelection& selection = *UnitsSelection::Instance;
  // Chosen villagers take precedence. Ids whose unit is gone are passed over, and no substitute is
  // sought, even when none of them is left.
  if (const auto chosen = selection.HashSetSelectedUnitVillagerIdToBuild(); !chosen.empty()) {
    for (const uint16_t id : chosen) {
      if (const Ref<Unit> unit = FindUnit(id)) send(unit->GetComponent<UnitVillager>());
    }
    // The choice is spent on this site; the next one searches for a villager unless the player
    // chooses again.
    selection.DeselectedAllUnitVillagerIdToBuild();
    return;
  }

  const Ref<UnitVillager> villager =
      ChooseVillagerToBuild(DictionaryConnectionPlayers::Instance->LocalPlayerIdCount(), Position());
  if (!villager) TellPlayer(localizedStringNoVillagersToBuild.Get());
  send(villager);
}

void ConstructionSiteView::OnDisplaced() const { TellPlayer(localizedStringPlaceTaken.Get()); }

void ButtonCancelBuildingTemplateBounds::Setup(TemplateBaseToBuilding& site) {
  refTemplateBaseToBuilding = site;
  // Places the button at once instead of leaving it where it was created until the next late
  // update.
  OnLateUpdate();
  PunchScale(GetObject(), 0.1f, 0.25f, 3);
}

void ButtonCancelBuildingTemplateBounds::OnButtonCancel() {
  // The site may have ended since the last update. Then no call is sent, but the button still
  // goes.
  if (refTemplateBaseToBuilding) {
    refTemplateBaseToBuilding->RpcCancelBuilding();
    PlayClick();
  }
  Destroy(GetObject());
}

void ButtonCancelBuildingTemplateBounds::OnLateUpdate() {
  if (!refTemplateBaseToBuilding) return Destroy(GetObject());
  // The anchor lies 2 above the site and 2 further along z: a site at (10, 0, 20) puts the button
  // where (10, 2, 22) appears on screen.
  GetComponent<UiRect>()->SetScreenPosition(
      Vec2(Camera::Main()->ToScreen(refTemplateBaseToBuilding->Position() + Vec3(0, 2, 2))));
}

}  // namespace varnokast
