#pragma once

#include "platform/animation/animation_graph.h"
#include "platform/render/pose_source.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Runs a graph, and poses every model on and beneath its object. A pose is worked out only for what is seen.
class Animator : public Component, public PoseSource {
 public:
  Ref<AnimationGraph> graph;
  float speed = 1;
  Event<std::string> onStateExit;
  /// With the name of a clip's event, as its time is passed.
  Event<std::string> onEvent;

  /// It stays set until a transition uses it up.
  void SetTrigger(const std::string& name) { SetFloat(name, 1); }
  void ResetTrigger(const std::string& name) { SetFloat(name, 0); }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
  void SetFloat(const std::string& name, float value) {
    Slot& slot = parameters[name];
    if (slot.set && slot.value == value) return;
    slot = {value, true};
    ForgetPoses();
  }
  /// Plays a clip in place of the graph's clip of that name.
  void Override(const std::string& clip, Ref<AnimationClip> with) {
    overrides[clip] = std::move(with);
    ForgetPoses();
  }
  /// Starts that state from its beginning, with no fade and no notice of an exit.
  void JumpTo(const std::string& state);
  const std::string& StateName() const { return current.state->first; }

  std::span<const Mat4> Pose(const Model& model) override;

 private:
  /// A model's pose, which holds until the graph moves on.
  struct Posed {
    const Model* model = nullptr;
    std::vector<Mat4> matrices;
    bool current = false;
  };

  /// A parameter that no one has set reads as the fallback of whoever asks.
  struct Slot {
    float value = 0;
    bool set = false;
  };
  /// Where the parameters that a transition or a state names are kept, found once a graph.
  struct TransitionSlots {
    const Slot* trigger;
    const Slot* when;
    const Slot* unless;
  };
  struct StateSlots {
    const void* state;
    const Slot* speed;
    const Slot* blendBy;
  };

  struct Playing {
    const std::pair<std::string, AnimationGraph::State>* state = nullptr;
    float time = 0;  ///< in lengths of its clip
  };

  void OnCreate() override;
  void ForgetPoses() {
    for (Posed& each : posed) each.current = false;
  }
  void Advance();
  void Play(Playing& playing, float seconds) const;
  void RaiseEvents(float from, float to);
  void FindSlots();
  const Slot* SlotOf(const std::string& name) { return name.empty() ? nullptr : &parameters[name]; }
  StateSlots SlotsOf(const Playing& playing) const;
  bool Allows(const AnimationGraph::Transition& transition, const TransitionSlots& slots) const;
  void Take(const AnimationGraph::Transition& transition);
  void AddPose(const Playing& playing, const Skeleton& skeleton, float weight);
  static float Parameter(const Slot* slot, float fallback = 0) { return slot && slot->set ? slot->value : fallback; }
  float BlendOf(const Playing& playing) const {
    return playing.state->second.blendClip ? Clamp01(Parameter(SlotsOf(playing).blendBy)) : 0;
  }
  const AnimationClip& ClipFor(const Ref<AnimationClip>& clip) const;

  /// Clips to play in place of the graph's, by the name of the clip that each replaces.
  OrderedMap<std::string, Ref<AnimationClip>> overrides;
  /// Its nodes stay where they are, so the slots may point at them.
  std::unordered_map<std::string, Slot> parameters;
  const AnimationGraph* slotsFound = nullptr;
  std::vector<TransitionSlots> transitionSlots;
  std::vector<StateSlots> stateSlots;
  Playing current;
  Playing previous;
  float fadeLength = 0;
  float fadeLeft = 0;
  std::vector<JointPose> jointPoses;
  /// The carried things and the drawing ask for the same pose in a frame.
  std::vector<Posed> posed;

  AUTHORED(Animator, Component, (graph, overrides, speed, onStateExit, onEvent, SetTrigger))
};

}  // namespace varnokast
