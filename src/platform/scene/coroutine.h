#pragma once

// Waiting is written as coroutines. A Sequence belongs to a component and dies with its object; a Task outlives both.
// Either can await a wait from this file, a Sequence (which then runs nested in it) or a Task.
//
// Coroutines take their parameters by value, and a capturing lambda is never a coroutine.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "platform/scene/runtime.h"

namespace varnokast {

struct Fiber;

/// What a suspended coroutine waits for. It resumes at the first `point` at which all of it holds.
struct Wait {
  enum class Point : uint8_t { AfterUpdate, EndOfFrame };

  Point point = Point::AfterUpdate;
  uint64_t frame = 0;
  double gameTime = 0;
  double realTime = 0;
  std::function<bool()> condition;
  bool forTask = false;
  std::exception_ptr failure;  ///< of the condition

  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) {
    Park(*coroutine.promise().fiber, coroutine, coroutine.promise().frameSize);
  }
  void await_resume() const {
    if (failure) std::rethrow_exception(failure);
  }

 private:
  void Park(Fiber& fiber, std::coroutine_handle<> coroutine, uint32_t frameSize);
};

[[nodiscard]] Wait NextFrame();
/// After this frame is drawn, or the next if that is past.
[[nodiscard]] Wait EndOfFrame();
/// Of game time, and at least until the next frame.
[[nodiscard]] Wait Seconds(float seconds);
/// Of the runtime's wall clock, and at least until the next frame.
[[nodiscard]] Wait Milliseconds(int milliseconds);
/// Tests at once, then once a frame.
[[nodiscard]] Wait Until(std::function<bool()> condition);

/// A member coroutine keeps the memory of its object, destroyed or not, until it ends.
struct PromiseBase {
  Fiber* fiber = nullptr;
  /// Of the coroutine's frame, which the scheduler fetches ahead whole; 0 where the frame was not allocated alone.
  uint32_t frameSize = FrameJustAllocated();
  Pin pin;

  PromiseBase() = default;
  template <class Self, class... Parameters>
    requires std::is_base_of_v<Object, Self>
  explicit PromiseBase(const Self& self, const Parameters&...) : pin(self) {}

  // A frame is allocated right before its promise is made, so the size passes from one to the other on this thread.
  static void* operator new(size_t size) {
    void* frame = ::operator new(size);
    allocatedFrameSize = static_cast<uint32_t>(size);
    return frame;
  }
  static void operator delete(void* frame, size_t size) noexcept { ::operator delete(frame, size); }

 private:
  static uint32_t FrameJustAllocated() { return std::exchange(allocatedFrameSize, 0); }

  static inline thread_local uint32_t allocatedFrameSize = 0;
};

/// Steps with waits between them. Nothing runs until it is given to `Component::StartSequence` or awaited.
class [[nodiscard]] Sequence {
 public:
  struct promise_type : PromiseBase {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    using PromiseBase::PromiseBase;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    auto final_suspend() noexcept {
      struct BackToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
      };
      return BackToCaller();
    }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  Sequence& operator=(Sequence other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
  }
  ~Sequence() {
    if (coroutine) coroutine.destroy();
  }

  bool await_ready() const { return !coroutine; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    coroutine.promise().fiber = caller.promise().fiber;
    coroutine.promise().caller = caller;
    return coroutine;
  }
  void await_resume() const {
    if (coroutine && coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
  }

 private:
  friend class Scheduler;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Sequence(Handle coroutine) : coroutine(coroutine) {}

  Handle coroutine;
};

/// Refers to a started sequence, and is harmless once that has ended. Awaiting it waits for the end.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

  bool Running() const;
  /// A sequence that is stopped while it runs goes on to its next wait, and ends there.
  void Stop() const;

  Wait operator co_await() const;

 private:
  std::weak_ptr<Fiber> fiber;
};

/// How a task ended. A failure that nobody asked about is logged.
struct TaskOutcome {
  bool done = false;
  bool seen = false;
  std::exception_ptr failure;

  ~TaskOutcome();
  void Finish(std::exception_ptr error = nullptr);
};

struct TaskPromiseBase : PromiseBase {
  using PromiseBase::PromiseBase;
  ~TaskPromiseBase();

  std::suspend_never initial_suspend() { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }

 protected:
  void Enlist(std::coroutine_handle<> coroutine);
};

/// Work that starts when it is called and runs to its end, whoever is left to care. It may be awaited or dropped.
template <class T = void>
class Task {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  struct Outcome : TaskOutcome {
    std::optional<Value> value;
  };

  struct ReturnsValue {
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    void return_value(Value value) {
      outcome->value.emplace(std::move(value));
      outcome->Finish();
    }
  };

  struct ReturnsNothing {
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    void return_void() { outcome->Finish(); }
  };

  struct promise_type : TaskPromiseBase, std::conditional_t<std::is_void_v<T>, ReturnsNothing, ReturnsValue> {
    using TaskPromiseBase::TaskPromiseBase;

    Task get_return_object() {
      Enlist(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->outcome);
    }
    void unhandled_exception() { this->outcome->Finish(std::current_exception()); }
  };

  explicit Task(std::shared_ptr<Outcome> outcome) : outcome(std::move(outcome)) {}

  bool Done() const { return outcome->done; }

  /// What it returned, or throws what it threw. It must be done.
  T Result() const {
    if (!Done()) throw std::logic_error("the task has not ended");
    outcome->seen = true;
    if (outcome->failure) std::rethrow_exception(outcome->failure);
    if constexpr (!std::is_void_v<T>) return *outcome->value;
  }

  auto operator co_await() const {
    struct Awaiter : Wait {
      Task task;
      T await_resume() const { return task.Result(); }
    };
    return Awaiter{{.condition = [awaited = outcome.get()] { return awaited->done; }, .forTask = true}, *this};
  }

 private:
  std::shared_ptr<Outcome> outcome;
};

/// The finishing end of a Task whose work is no coroutine, such as a web request. Copies finish the same task, and only
/// the first result counts. Whoever awaits it resumes with the frame's other coroutines, never inside these calls.
template <class T = void>
class Promise {
 public:
  Task<T> GetTask() const { return Task<T>(outcome); }

  void Resolve(typename Task<T>::Value value = {}) const {
    if (outcome->done) return;
    outcome->value.emplace(std::move(value));
    outcome->Finish();
  }

  template <class Exception>
  void Reject(Exception error) const {
    if (!outcome->done) outcome->Finish(std::make_exception_ptr(std::move(error)));
  }

 private:
  std::shared_ptr<typename Task<T>::Outcome> outcome = std::make_shared<typename Task<T>::Outcome>();
};

}  // namespace varnokast
