#pragma once

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

class BotTimeLineExecute;

/// Something that a computer player does on the timeline.
class IUpdateTimeFromBotTimeLine {
 public:
  virtual void UpdateTimeLine(float time) = 0;
  virtual void Reset() = 0;
  virtual void SetupWave(const std::string& playerIdBot, BotTimeLineExecute& timeline, SceneObject& owner) = 0;

 protected:
  ~IUpdateTimeFromBotTimeLine() = default;
};

/// The computer players' clock, which stands still while a stage pauses it.
class BotTimeLineExecute : public Component {
 public:
  static inline Published<BotTimeLineExecute> Instance;

  bool TimeLinePaused = false;

  float ActualTime() const { return actualTime; }
  /// Resets the listener and sets it up, unless it is registered already.
  void AddWaveSetup(IUpdateTimeFromBotTimeLine& listener, const std::string& playerIdBot, SceneObject& owner);
  void PauseTimeLine() { TimeLinePaused = true; }
  void UnpauseTimeLine() { TimeLinePaused = false; }
  /// Does nothing while the clock runs.
  void StartBotTimeLine();

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override { StartBotTimeLine(); }
  void OnDisable() override { clock.Stop(); }
  Sequence CouExecuteWave();

  float actualTime = 0;  ///< seconds
  std::vector<Ref<IUpdateTimeFromBotTimeLine>> listIUpdateTimeFromBotTimeLine;
  SequenceHandle clock;

  AUTHORED(BotTimeLineExecute, Component, (PauseTimeLine, UnpauseTimeLine, StartBotTimeLine))
};

class BotTimeLinePauseState : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<ScriptableEventEmpty>> arraySeThatPauseBotTimeLineExecution;
  std::vector<Ref<ScriptableEventEmpty>> arraySeThatUnpauseBotTimeLineExecution;

  AUTHORED(BotTimeLinePauseState, Component,
           (arraySeThatPauseBotTimeLineExecution, arraySeThatUnpauseBotTimeLineExecution))
};

}  // namespace varnokast
