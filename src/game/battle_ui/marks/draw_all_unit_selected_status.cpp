/*
 * Takes over the rings that selected units left in the shared SelectionRings this frame, then
 * draws them in three passes, each with its own pen. A coroutine first waits for the loaded player
 * records and the local player's objects, because the team's colour is read after that.
 */
#include "game/battle_ui/marks/draw_all_unit_selected_status.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/players/dictionary_player_cloud_data_server_side.h"
#include "game/battle_ui/local_battle.h"
#include "game/battle_ui/marks/unit_selected_visual.h"
#include "platform/render/shapes/shapes.h"

namespace varnokast {

Sequence DrawAllUnitSelectedStatus::CouTakeTeamColor() {
  co_await Until([] {
    const auto& records = DictionaryPlayerCloudDataServerSide::Instance;
    return records && records->PlayerCloudDataServerLoaded() &&
           DictionaryConnectionPlayers::Instance->LocalPlayerObjects();
  });
  colorAttackStatus = LocalTeamColor();
}

void DrawAllUnitSelectedStatus::OnLateUpdate() {
  // Emptied before the colour check, or rings would pile up while the colour is still awaited.
  const SelectionRings rings = std::exchange(SelectionRings::Current(), {});
  if (!colorAttackStatus) return;
  // Wraps within one dash period: 0.9 plus a step of 0.2 gives 0.1.
  offsetAnimation = Repeat(offsetAnimation + animationOffsetSpeed * Time::Delta(), 1);

  const auto draw = [](const std::vector<SelectionRings::Ring>& list, float widening, Pen pen) {
    pen.placement = Compose(kUp * 0.1f);
    for (const auto& [position, radius] : list) pen.Ring(position, radius + widening);
  };
  draw(rings.attackStance, 0.15f, {.color = *colorAttackStatus, .thickness = 0.075f});
  draw(rings.selected, 0, {.color = kWhite, .thickness = 0.05f});
  draw(rings.toAction, 0, {.color = kWhite, .thickness = 0.075f, .dashes = Dashes{0.25f, 0.15f, offsetAnimation}});
}

}  // namespace varnokast
