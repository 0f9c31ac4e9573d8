#pragma once

#include "platform/scene/coroutine.h"

namespace varnokast {

/// One chain of nested coroutines, of which the innermost is the one that waits. It fills one line of memory, so that
/// a pass over the waiting reads one line of each.
struct alignas(64) Fiber {
  Sequence sequence;  ///< the outermost coroutine, when that is a sequence
  std::coroutine_handle<> task;  ///< or when it is a task, whose frame frees itself at its end
  RefBase owner;
  std::coroutine_handle<> innermost;
  uint32_t innermostSize = 0;  ///< of its frame, or 0 if not known
  Wait* wait = nullptr;  ///< inside the innermost frame; null while running and after the end
  bool running = false;
  bool ended = false;
  // The wait's own, kept here so that a pass need not look into the frames of those that wait for another.
  Wait::Point point = Wait::Point::AfterUpdate;
  bool forTask = false;

  /// Never frees a frame that is running: whoever resumed it does that afterwards.
  void Stop();
};

/// Resumes a runtime's coroutines, in the order in which they started.
class Scheduler {
 public:
  /// It does not run until its first Resume.
  std::shared_ptr<Fiber> AddSequence(Sequence sequence, const Object& owner);
  Fiber& AddTask(std::coroutine_handle<> task);
  static void Resume(Fiber& fiber);
  void ResumeDue(Wait::Point point);
  void StopAll();

  void NoteTaskFinished() { taskFinished = true; }

 private:
  static bool IsDue(Wait& wait, const Clock& clock);

  std::vector<std::shared_ptr<Fiber>> fibers;
  bool taskFinished = false;
};

}  // namespace varnokast
