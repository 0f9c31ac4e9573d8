#pragma once

#include <optional>
#include <string>

#include "platform/base/log.h"
#include "platform/base/ordered.h"
#include "platform/base/random.h"
#include "platform/scene/event.h"

namespace varnokast {

/// The points of a frame at which the platform's layers do their work, in order. Start hooks, update hooks and then
/// coroutines run between Input and Navigation; late-update hooks between Animation and Layout; scene changes and
/// deferred destruction between EndOfFrame and NetworkOut.
enum class Phase { NetworkIn, Input, Navigation, Animation, Layout, Draw, EndOfFrame, NetworkOut };

struct Clock {
  uint64_t frame = 0;
  float delta = 0;  ///< seconds of game time in this frame
  double gameTime = 0;  ///< seconds; falls behind real time when a frame stalls
  double realTime = 0;  ///< seconds since the start
  double unixTimeAtStart = 0;
  int targetFrameRate = 60;
};

/// One running copy of the program. Nothing that changes lives outside one, so a process can step several side by side.
class Runtime {
 public:
  struct Options {
    std::string name;  ///< shown in the log, where several runtimes share it
    uint64_t seed = 1;
    double unixTime = 0;
    std::string preferencesFile;  ///< empty keeps the preferences in memory
    OrderedMap<std::string, std::string> settings;  ///< these win over the content's defaults
  };

  /// Makes a runtime current until the end of a block.
  class Scope {
   public:
    explicit Scope(Runtime& runtime) : previous(current) { runtime.MakeCurrent(); }
    ~Scope() { SetCurrent(previous); }
    Scope(const Scope&) = delete;

   private:
    Runtime* previous;
  };

  Options options;
  Clock clock;
  Random random;
  Event<bool> onFocusChanged;
  /// Raised before anything is torn down.
  Event<> onShutdown;

  /// The new runtime is current.
  explicit Runtime(Options options);
  ~Runtime();
  Runtime(const Runtime&) = delete;

  /// The one that `Instance`s, the clock and every free function of the platform refer to.
  static Runtime& Current() {
    if (!current) throw std::logic_error("no runtime is current");
    return *current;
  }
  void MakeCurrent() { SetCurrent(this); }

  /// Runs one frame, `seconds` after the last.
  void Step(float seconds);
  /// Runs in every frame from now on. A failure is logged and ends only that call.
  void On(Phase phase, Listener<> work);

  /// Asks whoever steps this runtime to stop.
  void Quit(int code = 0) { exitCode = code; }
  std::optional<int> ExitCode() const { return exitCode; }

  /// This runtime's T, made on first use. Services are destroyed newest first, after every scene object and asset.
  template <class T>
  T& Get() {
    return ValueIn<T>(SlotOf<T>());
  }

  /// Null until a T is made or installed: the test for a layer that only some runtimes have.
  template <class T>
  T* Find() const {
    return static_cast<T*>(Peek(SlotOf<T>()));
  }

  /// Makes the T that Find gives, for one that takes arguments or has several implementations.
  template <class T, class Implementation = T, class... Arguments>
  Implementation& Install(Arguments&&... arguments) {
    const Scope scope(*this);
    const auto service = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
    Keep(SlotOf<T>(), std::shared_ptr<T>(service));
    return *service;
  }

 private:
  template <class>
  friend class PerRuntime;

  static size_t NewSlot();
  static void SetCurrent(Runtime* runtime);

  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewSlot();
    return slot;
  }

  void* Peek(size_t slot) const { return slot < slots.size() ? slots[slot] : nullptr; }
  void Keep(size_t slot, std::shared_ptr<void> value);

  template <class T>
  T& ValueIn(size_t slot) {
    if (!Peek(slot)) {
      if constexpr (std::is_default_constructible_v<T>) {
        const Scope scope(*this);
        Keep(slot, std::make_shared<T>());
      } else {
        throw std::logic_error(fmt::format("this runtime has no {}", TypeName<T>()));
      }
    }
    return *static_cast<T*>(slots[slot]);
  }

  void Run(Phase phase);

  static inline thread_local Runtime* current = nullptr;

  std::vector<void*> slots;
  std::vector<std::pair<size_t, std::shared_ptr<void>>> kept;  ///< oldest first
  std::array<std::vector<Listener<>>, static_cast<size_t>(Phase::NetworkOut) + 1> phases;
  std::optional<int> exitCode;
};

/// A class-level variable, with one value in each runtime: `static inline PerRuntime<int> nextId;`.
template <class T>
class PerRuntime {
 public:
  T& operator*() const { return Runtime::Current().ValueIn<T>(slot); }
  T* operator->() const { return &**this; }

 private:
  const size_t slot = Runtime::NewSlot();
};

/// Makes an `Instance` read like a Ref. Holder has `Ref<T> Find() const`.
template <class T, class Holder>
class InstanceAccess {
 public:
  operator Ref<T>() const { return Self().Find(); }
  explicit operator bool() const { return static_cast<bool>(Self().Find()); }
  T* Get() const { return Self().Find().Get(); }
  T& operator*() const { return *Self().Find(); }
  T* operator->() const { return &**this; }

 private:
  const Holder& Self() const { return static_cast<const Holder&>(*this); }
};

/// The `Instance` of a manager: `static inline Published<Pool> Instance;`, then `Instance = this;` in its creation
/// hook. Each runtime has its own, which is empty again once the manager is destroyed.
template <class T>
class Published : public InstanceAccess<T, Published<T>> {
 public:
  void operator=(T* instance) { *published = instance; }
  const Ref<T>& Find() const { return *published; }

 private:
  PerRuntime<Ref<T>> published;
};

/// The clock of the current runtime.
struct Time {
  /// Seconds of game time in this frame.
  static float Delta() { return Runtime::Current().clock.delta; }
  /// Seconds of game time since the start.
  static float Now() { return static_cast<float>(Runtime::Current().clock.gameTime); }
  static double Real() { return Runtime::Current().clock.realTime; }
  static double Unix() { return Runtime::Current().clock.unixTimeAtStart + Real(); }
  static uint64_t Frame() { return Runtime::Current().clock.frame; }
  static int TargetFrameRate() { return Runtime::Current().clock.targetFrameRate; }
  static void SetTargetFrameRate(int rate) { Runtime::Current().clock.targetFrameRate = rate; }
};

/// The generator of the current runtime.
inline Random& Rng() { return Runtime::Current().random; }

/// A setting of the current runtime, such as the address of a service. Throws for a name that is not declared.
const std::string& Setting(const std::string& name);

/// Logs the exception being handled as a failure of `what`, on `culprit` if there is one.
void LogFailure(std::string_view what, const Object* culprit = nullptr);

/// Runs a hook or handler so that its failure is logged and goes no further. Whether it ran to its end.
template <class Function>
bool Guarded(std::string_view what, const Object* culprit, Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception&) {
    LogFailure(what, culprit);
    return false;
  }
}

}  // namespace varnokast
