#include "platform/scene/scheduler.h"

#include "platform/base/prefetch.h"

namespace varnokast {

void Fiber::Stop() {
  ended = true;
  if (running) return;
  wait = nullptr;
  sequence = {};
  if (task) std::exchange(task, nullptr).destroy();
}

std::shared_ptr<Fiber> Scheduler::AddSequence(Sequence sequence, const Object& owner) {
  if (!sequence.coroutine) throw std::logic_error("started an empty sequence");
  Fiber& fiber = *fibers.emplace_back(std::make_shared<Fiber>());
  sequence.coroutine.promise().fiber = &fiber;
  fiber.innermost = sequence.coroutine;
  fiber.sequence = std::move(sequence);
  fiber.owner = RefBase(&owner);
  return fibers.back();
}

Fiber& Scheduler::AddTask(std::coroutine_handle<> task) {
  Fiber& fiber = *fibers.emplace_back(std::make_shared<Fiber>());
  fiber.task = task;
  return fiber;
}

void Scheduler::ResumeDue(Wait::Point point) {
  // A larger frame is mostly what its coroutine seldom reads.
  constexpr size_t kLargestFrameFetched = 512;
  const Clock& clock = Runtime::Current().clock;
  // Further passes let a chain of tasks that await each other unwind within the frame. A chain that keeps starting new
  // tasks carries on in the next.
  constexpr int kMostPasses = 16;
  taskFinished = true;
  for (int pass = 0; pass < kMostPasses && std::exchange(taskFinished, false); ++pass) {
    for (size_t index = 0, count = fibers.size(); index < count; ++index) {
      // Each fiber and its wait lie apart on the heap: fetch them a few ahead, the wait only if it is due for a look,
      // and with it the frame that holds it. Resuming reads the frame's start and, wherever the compiler put it, the
      // point at which it stopped, and then what it keeps across its waits, so the frame is fetched whole where its
      // size is known. A wait lies anywhere in the frame, so the times and the condition that its first 64 bytes hold
      // may lie on two lines.
      if (index + 8 < count) __builtin_prefetch(fibers[index + 8].get());
      if (index + 4 < count) {
        if (const Fiber& ahead = *fibers[index + 4]; ahead.wait && ahead.point == point) {
          PrefetchLines(ahead.wait, 64);
          PrefetchLines(ahead.innermost.address(), std::clamp<size_t>(ahead.innermostSize, 1, kLargestFrameFetched));
        }
      }
      Fiber& fiber = *fibers[index];
      if (!fiber.wait || fiber.point != point || (pass > 0 && !fiber.forTask)) continue;
      fiber.running = true;
      const bool due = IsDue(*fiber.wait, clock);
      fiber.running = false;
      if (fiber.ended) {
        fiber.Stop();
      } else if (due) {
        Resume(fiber);
      }
    }
  }
  std::erase_if(fibers, [](const std::shared_ptr<Fiber>& fiber) { return fiber->ended; });
}

void Scheduler::StopAll() {
  for (size_t index = 0; index < fibers.size(); ++index) fibers[index]->Stop();
  fibers.clear();
}

bool Scheduler::IsDue(Wait& wait, const Clock& clock) {
  // Frame durations are floats, so their sum can fall just short of a round number.
  constexpr double kSlack = 1e-5;
  if (clock.frame < wait.frame || clock.gameTime + kSlack < wait.gameTime || clock.realTime + kSlack < wait.realTime) {
    return false;
  }
  try {
    return !wait.condition || wait.condition();
  } catch (const std::exception&) {
    wait.failure = std::current_exception();
    return true;
  }
}

void Scheduler::Resume(Fiber& fiber) {
  fiber.wait = nullptr;
  fiber.running = true;
  fiber.innermost.resume();
  fiber.running = false;
  if (fiber.sequence.coroutine && fiber.sequence.coroutine.done()) {
    Guarded("a sequence", fiber.owner.Target(), [&] { fiber.sequence.await_resume(); });
    fiber.ended = true;
  }
  if (fiber.ended) fiber.Stop();
}

}  // namespace varnokast
