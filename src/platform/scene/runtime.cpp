/*
 * Sets up a runtime's services, drives them one frame per Step, and takes them down in a fixed
 * order. Step interleaves the work registered for each phase with the world's hooks and the two
 * points at which waiting coroutines resume. `slots` holds plain pointers to the services for
 * lookup, while `kept` owns them in the order in which they were added.
 */
#include "platform/scene/runtime.h"

#include <atomic>

#include "platform/scene/component.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace varnokast {

Runtime::Runtime(Options options)
    : options(std::move(options)), clock{.unixTimeAtStart = this->options.unixTime}, random(this->options.seed) {
  MakeCurrent();
  Install<Preferences>(this->options.preferencesFile);
  Get<World>();
  Get<Scheduler>();
  Get<SceneManager>();
}

Runtime::~Runtime() {
  // If this runtime is the current one, null is restored at the end, so `current` is not left
  // pointing at it.
  Runtime* const previous = current == this ? nullptr : current;
  MakeCurrent();
  Guarded("shutting down", nullptr, [&] { onShutdown.Raise(); });
  Get<SceneManager>().UnloadEverything();
  // Coroutine frames may pin the memory of objects, so they are stopped before the world frees it.
  Get<Scheduler>().StopAll();
  Get<World>().FreeEverything();
  // Newest first, so a service can still use those added before it. Its slot is already null when
  // its destructor runs, at the end of the pass.
  while (!kept.empty()) {
    const auto [slot, service] = std::move(kept.back());
    kept.pop_back();
    slots[slot] = nullptr;
  }
  SetCurrent(previous);
}

void Runtime::Step(float seconds) {
  // After a stall the game loses time rather than take one huge step.
  constexpr float kLongestFrame = 1.0f / 3;

  const Scope scope(*this);
  ++clock.frame;
  // A stall of 2 seconds moves game time by a third of a second but real time by 2.
  clock.delta = std::min(seconds, kLongestFrame);
  clock.gameTime += clock.delta;
  clock.realTime += seconds;

  World& world = Get<World>();
  Run(Phase::NetworkIn);
  Run(Phase::Input);
  world.RunStartHooks();
  world.RunUpdateHooks();
  Get<Scheduler>().ResumeDue(Wait::Point::AfterUpdate);
  Run(Phase::Navigation);
  Run(Phase::Animation);
  world.RunLateUpdateHooks();
  Run(Phase::Layout);
  Run(Phase::Draw);
  Get<Scheduler>().ResumeDue(Wait::Point::EndOfFrame);
  Run(Phase::EndOfFrame);
  Get<SceneManager>().LoadRequested();
  world.DestroyDoomed();
  Run(Phase::NetworkOut);
  world.FreeDestroyed();
  // Comes last, so that changes made in any phase of this frame go out in one write.
  Get<Preferences>().SaveIfChanged();
}

void Runtime::On(Phase phase, Listener<> work) { phases[static_cast<size_t>(phase)].push_back(std::move(work)); }

void Runtime::Run(Phase phase) {
  std::vector<Listener<>>& works = phases[static_cast<size_t>(phase)];
  // Drops work whose owner is gone. This is done before the loop, since erasing inside it would
  // shift the indices.
  std::erase_if(works, [](const Listener<>& work) { return !work; });
  // Work may add more work, so each is copied out before it runs.
  for (size_t index = 0; index < works.size(); ++index) Guarded("a frame's work", nullptr, Listener<>(works[index]));
}

size_t Runtime::NewSlot() {
  static constinit std::atomic<size_t> next = 0;
  return next++;
}

void Runtime::SetCurrent(Runtime* runtime) {
  current = runtime;
  SetLogSource(runtime ? std::string_view(runtime->options.name) : std::string_view());
}

void Runtime::Keep(size_t slot, std::shared_ptr<void> value) {
  // Slot numbers are shared by all runtimes, so there may be gaps: keeping slot 5 first makes six
  // entries, five of them null.
  if (slots.size() <= slot) slots.resize(slot + 1);
  slots[slot] = value.get();
  kept.emplace_back(slot, std::move(value));
}

const std::string& Setting(const std::string& name) {
  if (const std::string* value = Runtime::Current().options.settings.Find(name)) return *value;
  throw std::logic_error(fmt::format("there is no setting '{}'", name));
}

// Call it only while an exception is being handled: the bare `throw` fetches that exception and
// would otherwise end the program. One not derived from std::exception passes on to the caller.
void LogFailure(std::string_view what, const Object* culprit) {
  std::string place;
  if (culprit && culprit->Type()) place = fmt::format(" of {}", culprit->Type()->name);
  if (const auto* component = dynamic_cast<const Component*>(culprit); component && !component->IsDestroyed()) {
    place += fmt::format(" on '{}'", component->GetObject().Path());
  }
  try {
    throw;
  } catch (const std::exception& error) {
    LogError("Failure in {}{}: {}", what, place, error.what());
  }
}

}  // namespace varnokast
