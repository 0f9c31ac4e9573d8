/*
 * Ties the owner's town center to the battle interface: the button that returns to it and the
 * health bar. Binding runs as a sequence because the interface may appear later than the building.
 * A set imageTownCenterHealthBar is the sign that a view is bound, and the other methods check it
 * before they touch the bar or undo anything.
 */
#include "game/buildings/view/town_center_view.h"

#include "game/battle_ui/hud/feed_back_recive_attack_from_enemy.h"
#include "game/battle_ui/local_battle.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/battle_ui/sound/play_music_battle.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/units/entity/health_points_component.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void TownCenterView::OnClientStart() {
  if (IsOwner()) StartSequence(CouBindInterface());
}

Sequence TownCenterView::CouBindInterface() {
  // The search includes inactive objects, so a hidden button counts as present. All the steps
  // below need it.
  co_await Until([] { return static_cast<bool>(FindByTag("ButtonBackToTownCenter", Search::WithInactive)); });
  svActualCameraPositionTarget->SetValue(Position());
  if (const Ref<PlayMusicBattle> music = PlayMusicBattle::FindInstanceInScene())
    music->transformTownCenterInputAutority = GetObject();

  const Ref<SceneObject> button = FindByTag("ButtonBackToTownCenter", Search::WithInactive);
  button->GetComponent<UiButton>()->onClick.Add({this, &TownCenterView::OnButtonBackToTownCenterPressed});
  const Ref<UiGroup> group = button->GetComponent<UiGroup>();
  unboundAlpha = group->alpha;
  group->alpha = 1;
  group->interactable = true;

  imageTownCenterHealthBar = FindByTag("TownCenterHealthBar", Search::WithInactive)->GetComponent<UiImage>();
  // Fills the bar at once, as the handlers below run only when the health changes.
  ShowHealth();
  HealthPointsComponent& health = refBuilding->RefHealthPointsComponent();
  health.OnReciveDamage.Add({this, &TownCenterView::OnReciveDamage});
  health.OnAddHealthPoints.Add({this, &TownCenterView::ShowHealth});
}

void TownCenterView::OnClientStop() {
  // A view that was never bound, such as another player's, has nothing to undo.
  if (!imageTownCenterHealthBar) return;
  const Ref<SceneObject> button = FindByTag("ButtonBackToTownCenter", Search::WithInactive);
  if (!button) return;
  // Done before looking for other views, since this one must stop answering clicks even if the
  // button stays in use.
  button->GetComponent<UiButton>()->onClick.RemoveAllOf(this);
  for (const Ref<TownCenterView>& other : FindAllByType<TownCenterView>()) {
    // Another bound town center still needs the button and the bar, so they are left as they are.
    if (other != this && other->imageTownCenterHealthBar) return;
  }
  const Ref<UiGroup> group = button->GetComponent<UiGroup>();
  group->alpha = unboundAlpha;
  group->interactable = false;
  imageTownCenterHealthBar->fillAmount = 0;
}

void TownCenterView::OnButtonBackToTownCenterPressed() {
  svActualCameraPositionTarget->SetValue(Position());
  PlayClick();
  // Both selections are emptied first, so the town center ends up as the only thing selected.
  BuildingsSelection::Instance->DeselectAllBuildings();
  UnitsSelection::Instance->DeselectAllUnits();
  BuildingsSelection::Instance->AddSelectableBuilding(refBuilding->BuildingBattleId());
}

void TownCenterView::OnReciveDamage() {
  if (!imageTownCenterHealthBar) return;
  // Brings the bar up to date before it is shaken.
  ShowHealth();
  ShakePosition(imageTownCenterHealthBar->GetObject(), 0.25f, 1, 30);
  FeedBackReciveAttackFromEnemy::Instance->ExecuteAnimationDamageHigh();
}

void TownCenterView::ShowHealth() {
  if (!imageTownCenterHealthBar) return;
  const float level = refBuilding->RefHealthPointsComponent().HealthPointsNormalized();
  // One level drives both: at 0.4 the bar is filled to 40 percent and takes the gradient's colour
  // at 0.4.
  imageTownCenterHealthBar->fillAmount = level;
  imageTownCenterHealthBar->color = gradientTownCenterHealthBar.Evaluate(level);
}

}  // namespace varnokast
