#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class UiText;
class Unit;

/// Floats over a unit that the player keeps a finger on, with its health, damage and armour.
class PanelUnitEnemyInfoInGame : public PanelUI<PanelUnitEnemyInfoInGame> {
 public:
  /// Shows that unit for one second more.
  void SetupPanel(Ref<Unit> unit);

 private:
  void OnUpdate() override;
  Vec2 PixelAboveUnit() const;

  Ref<UiText> textHealthPoints;
  Ref<UiText> textDamage;
  Ref<UiText> textArmor;
  Ref<Unit> refUnit;
  float timeShowUnitStats = 0;  ///< seconds left
  bool canShowPanel = true;

  AUTHORED(PanelUnitEnemyInfoInGame, PanelUI, (textHealthPoints, textDamage, textArmor))
};

}  // namespace varnokast
