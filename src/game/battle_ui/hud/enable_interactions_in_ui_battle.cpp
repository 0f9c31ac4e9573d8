/*
 * Subscribes an action to each of its channels while enabled: one pair switches the whole canvas,
 * and a pair for each section switches a group. Every subscription is recorded as it is made, so
 * disabling can undo them all.
 */
#include "game/battle_ui/hud/enable_interactions_in_ui_battle.h"

#include "game/core/scriptable_event.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_group.h"

namespace varnokast {
namespace {

void SwitchSection(UiGroup& group, bool on) {
  // The group is enabled while its section is off, since it carries the look of that state.
  group.SetEnabled(!on);
  group.takesTouches = on;
}

}  // namespace

void EnableInteractionsInUIBattle::OnEnable() {
  Listen(*seEnableCanvas, [this] { refCanvas->SetEnabled(true); });
  Listen(*seDisableCanvas, [this] { refCanvas->SetEnabled(false); });
  for (const Section& section : sections) {
    Listen(*section.seEnable, [group = section.canvasGroup] { SwitchSection(*group, true); });
    Listen(*section.seDisable, [group = section.canvasGroup] { SwitchSection(*group, false); });
  }
}

void EnableInteractionsInUIBattle::OnDisable() {
  // The exchange leaves the list empty, so the next enabling starts afresh.
  for (const auto& [channel, listener] : std::exchange(subscriptions, {})) channel->Unsubscribe(listener);
}

void EnableInteractionsInUIBattle::Listen(ScriptableEventEmpty& channel, std::function<void()> action) {
  channel.Subscribe(subscriptions.emplace_back(channel, Listener<>(this, std::move(action))).second);
}

}  // namespace varnokast
