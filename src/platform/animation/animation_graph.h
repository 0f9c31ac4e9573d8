#pragma once

#include "platform/animation/animation_clip.h"

namespace varnokast {

/// States that play clips, and when to go from one to another. The first state is the one to start in.
class AnimationGraph : public Asset {
 public:
  struct State {
    Ref<AnimationClip> clip;
    std::string speed;  ///< a float parameter that multiplies its pace
    /// A second clip, which takes over as the float parameter `blendBy` goes from 0 to 1.
    Ref<AnimationClip> blendClip;
    std::string blendBy;
    RECORD(State, (clip, speed, blendClip, blendBy))
  };

  /// Taken when all that it names holds. Of several, the first.
  struct Transition {
    std::vector<std::string> from;  ///< empty for every state
    std::string to;
    std::string trigger;  ///< which it uses up
    std::string when;  ///< a bool parameter that is true
    std::string unless;  ///< one that is false
    bool atEnd = false;  ///< the clip has played through
    float fade = 0.12f;  ///< seconds
    RECORD(Transition, (from, to, trigger, when, unless, atEnd, fade))
  };

  OrderedMap<std::string, State> states;
  std::vector<Transition> transitions;

  /// The parameters that its transitions and states read, found on loading. Below, each names one by its place in
  /// this list, or with -1 none.
  std::vector<std::string> parameters;
  struct TransitionReads {
    int trigger = -1;
    int when = -1;
    int unless = -1;
  };
  struct StateReads {
    int speed = -1;
    int blendBy = -1;
  };
  /// By the place of the transition, and of the state.
  std::vector<TransitionReads> transitionReads;
  std::vector<StateReads> stateReads;

 private:
  void OnLoaded() override;

  AUTHORED(AnimationGraph, Asset, (states, transitions))
};

}  // namespace varnokast
