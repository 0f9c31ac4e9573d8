#pragma once

#include "game/core/scriptable_event.h"
#include "platform/base/describe.h"
#include "platform/scene/component.h"

namespace varnokast {

class AudioClip;
class AudioSource;
class UiText;

/// How a countdown follows the stage's difficulty: not at all, or scaled by the tier's timer factor (both scaled
/// modes scale alike).
enum class TimerDifficultMode : uint8_t { None = 0, LowerTime = 1, UperTime = 2 };
DESCRIBE_ENUM(TimerDifficultMode, None, LowerTime, UperTime)

/// A stage's countdown, shown as minutes and seconds, ticking in its last ten seconds. It counts where the server runs.
class TimerCountDown : public Component {
 public:
  Event<> OnCountDownStart;
  Event<> OnCountDownCancel;
  Event<> OnCountDownEnds;

  /// From the full length, whatever runs. Stop a run before starting another.
  void StartCountDown();
  void StopCountDown();
  /// Leaves fifteen seconds, more or fewer than there were.
  void FinishTimerInmediatly() { actualTime = kFinishSeconds; }

  float ActualTime() const { return actualTime; }

  static constexpr float kFinishSeconds = 15;
  static constexpr float kTickingFrom = 10;  ///< seconds left
  static constexpr float kBigTocksFrom = 3;

  float countdownDuration = 60;  ///< seconds
  bool showTimerInCanvas = false;
  TimerDifficultMode timerDifficultMode = TimerDifficultMode::None;
  bool playSound = false;
  Ref<AudioClip> acBigTock;
  Ref<AudioSource> asTickTock;
  Ref<UiText> textTimer;
  std::vector<Ref<ScriptableEventEmpty>> arraySeThatStartTimerCount;
  std::vector<Ref<ScriptableEventEmpty>> arraySeThatStopTimerCount;

  float actualTime = 0;  ///< seconds left; 0 without a run
  int runs = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CouCountDown();

  AUTHORED(TimerCountDown, Component,
           (OnCountDownStart, OnCountDownCancel, OnCountDownEnds, countdownDuration, showTimerInCanvas,
            timerDifficultMode, playSound, acBigTock, asTickTock, textTimer, arraySeThatStartTimerCount,
            arraySeThatStopTimerCount, StartCountDown, StopCountDown, FinishTimerInmediatly))
};

}  // namespace varnokast
