/*
 * Keeps a panel above one unit while its timer runs. `SetupPanel` picks the unit and refills the
 * timer, and `OnUpdate` counts down, follows the unit, refreshes its numbers and finally closes
 * the panel.
 */
#include "game/battle_ui/descriptions/panel_unit_enemy_info_in_game.h"

#include "game/units/entity/unit.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelUnitEnemyInfoInGame::SetupPanel(Ref<Unit> unit) {
  refUnit = std::move(unit);
  timeShowUnitStats = 1;
  // True means closed. Only the call that opens the panel places it at once; later calls leave
  // `OnUpdate` to glide it over.
  if (!std::exchange(canShowPanel, false)) return;
  RectTransform().SetScreenPosition(PixelAboveUnit());
  OpenPanel();
}

Vec2 PanelUnitEnemyInfoInGame::PixelAboveUnit() const {
  return Camera::Main()->ToScreen(refUnit->Position() + kUp * 3.25f);
}

void PanelUnitEnemyInfoInGame::OnUpdate() {
  // Per second: a 10 ms frame covers half of the remaining way (0.01 * 50).
  constexpr float kGlideRate = 50;
  timeShowUnitStats -= Time::Delta();
  if (!refUnit || timeShowUnitStats <= 0) {
    refUnit = nullptr;
    if (!std::exchange(canShowPanel, true)) ClosePanel();
    return;
  }

  UiRect& rect = RectTransform();
  // A long frame takes it all the way, never past.
  rect.SetScreenPosition(Lerp(rect.ScreenPosition(), PixelAboveUnit(), Clamp01(Time::Delta() * kGlideRate)));
  const UnitStats& stats = refUnit->RefUnitStats();
  textHealthPoints->SetNumber(stats.HealthPoints());
  textDamage->SetNumber(stats.Damage());
  textArmor->SetNumber(stats.Armor());
}

}  // namespace varnokast
