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
    if (std::exchange(parameters[name], value) != value) ForgetPoses();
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
  bool Allows(const AnimationGraph::Transition& transition) const;
  void Take(const AnimationGraph::Transition& transition);
  void AddPose(const Playing& playing, const Skeleton& skeleton, float weight);
  float Parameter(const std::string& name, float fallback = 0) const;
  float BlendOf(const AnimationGraph::State& state) const {
    return state.blendClip ? Clamp01(Parameter(state.blendBy)) : 0;
  }
  const AnimationClip& ClipFor(const Ref<AnimationClip>& clip) const;

  /// Clips to play in place of the graph's, by the name of the clip that each replaces.
  OrderedMap<std::string, Ref<AnimationClip>> overrides;
  std::unordered_map<std::string, float> parameters;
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
