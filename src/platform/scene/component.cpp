/*
 * Switches a component on and off, and keeps handles to the sequences it started so that they can
 * be stopped together.
 */
#include "platform/scene/component.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace varnokast {

void Component::SetEnabled(bool value) {
  // The new value is stored before RefreshLive runs. Setting the same value again does nothing.
  if (std::exchange(enabledSelf, value) != value && attachedTo) World::Current().RefreshLive(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  if (stage.dying || !GetObject().IsActive()) return {};
  std::erase_if(startedSequences, [](const SequenceHandle& old) { return !old.Running(); });
  // It is listed before its first step, which may already stop it.
  Scheduler& scheduler = Runtime::Current().Get<Scheduler>();
  const std::shared_ptr<Fiber> fiber = scheduler.AddSequence(std::move(sequence), *this);
  startedSequences.emplace_back(fiber);
  Scheduler::Resume(*fiber);
  return SequenceHandle(fiber);
}

void Component::StopAllSequences() {
  // Emptied first, so that nothing done while stopping can disturb the loop.
  for (const SequenceHandle& sequence : std::exchange(startedSequences, {})) sequence.Stop();
}

}  // namespace varnokast
