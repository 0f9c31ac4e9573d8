/*
 * Builds the waits that coroutines suspend on, and ties tasks and sequences to the fibers that the
 * scheduler keeps. Park records in the fiber what to resume and which wait holds it back.
 */
#include "platform/scene/coroutine.h"

#include "platform/scene/scheduler.h"

namespace varnokast {

void Wait::Park(Fiber& fiber, std::coroutine_handle<> coroutine, uint32_t frameSize) {
  fiber.innermost = coroutine;
  fiber.innermostSize = frameSize;
  fiber.wait = this;
  fiber.point = point;
  fiber.forTask = forTask;
}

Wait NextFrame() { return {.frame = Time::Frame() + 1}; }

Wait EndOfFrame() { return {.point = Wait::Point::EndOfFrame}; }

Wait Seconds(float seconds) {
  // The next frame is the earliest, so Seconds(0) asked in frame 10 still waits for frame 11.
  return {.frame = Time::Frame() + 1, .gameTime = Runtime::Current().clock.gameTime + seconds};
}

Wait Milliseconds(int milliseconds) {
  // Dividing by a double keeps the fraction: 250 gives 0.25.
  return {.frame = Time::Frame() + 1, .realTime = Time::Real() + milliseconds / 1000.0};
}

Wait Until(std::function<bool()> condition) { return {.frame = Time::Frame() + 1, .condition = std::move(condition)}; }

bool SequenceHandle::Running() const {
  const std::shared_ptr<Fiber> started = fiber.lock();
  return started && !started->ended;
}

void SequenceHandle::Stop() const {
  if (const std::shared_ptr<Fiber> started = fiber.lock()) started->Stop();
}

Wait SequenceHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.Running(); });
}

TaskOutcome::~TaskOutcome() {
  // A failure that nobody has seen by now is rethrown inside Guarded, so it does not leave the
  // destructor.
  if (failure && !seen) Guarded("a task", nullptr, [&] { std::rethrow_exception(failure); });
}

void TaskOutcome::Finish(std::exception_ptr error) {
  // The outcome is complete before the scheduler hears of it.
  done = true;
  failure = std::move(error);
  if (Scheduler* scheduler = Runtime::Current().Find<Scheduler>()) scheduler->NoteTaskFinished();
}

void TaskPromiseBase::Enlist(std::coroutine_handle<> coroutine) {
  fiber = &Runtime::Current().Get<Scheduler>().AddTask(coroutine);
}

TaskPromiseBase::~TaskPromiseBase() {
  // The coroutine's frame is going, so the fiber must keep no pointers into it.
  fiber->task = nullptr;
  fiber->wait = nullptr;
  fiber->ended = true;
}

}  // namespace varnokast
