#pragma once

#include <deque>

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
  void SetFloat(const std::string& name, float value) { SetFloat(ParameterNamed(name), value); }
  /// Where the parameter of that name is kept, for one that is set in every frame. It holds for the animator's life.
  size_t ParameterNamed(const std::string& name);
  void SetFloat(size_t parameter, float value) {
    Slot& slot = SlotAt(parameter);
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

  std::span<const AffineRows> Pose(const Model& model) override;
  /// For a walk over many: asks the memory for what setting a parameter reads and writes.
  void PrefetchSetting() const {
    __builtin_prefetch(&names);
    __builtin_prefetch(&slotsWithin);
    __builtin_prefetch(&changes);
  }
  void PrefetchPose() const override;

 private:
  /// A model's pose, which holds until the graph moves on.
  struct Posed {
    const Model* model = nullptr;
    std::vector<AffineRows> matrices;
    uint64_t change = 0;  ///< the animator's count of changes when it was worked out
  };

  /// A parameter that no one has set reads as the fallback of whoever asks.
  struct Slot {
    float value = 0;
    bool set = false;
  };
  /// Where the parameters that a state names are kept.
  struct StateSlots {
    const Slot* speed;
    const Slot* blendBy;
  };

  struct Playing {
    const std::pair<std::string, AnimationGraph::State>* state = nullptr;
    float time = 0;  ///< in lengths of its clip
  };

  /// The animators of a runtime, in the order in which they were created, which one work advances at each frame: so
  /// each needs no work of its own, and the memory is asked for the next few while one is advanced.
  struct Advancing {
    Advancing();
    std::vector<Animator*> animators;  ///< null where one was destroyed, until the next frame
  };

  void OnCreate() override;
  void OnDestroy() override;
  void ForgetPoses() { ++changes; }
  static void AdvanceAll(std::vector<Animator*>& animators);
  /// Asks the memory ahead for the parameters that advancing it reads, once the animator itself has come.
  void PrefetchParts() const;
  void Advance();
  void Play(Playing& playing, float seconds) const;
  void RaiseEvents(float from, float to);
  void FindSlots();
  /// Null for -1, the place of no parameter.
  const Slot* GraphSlot(int place) const { return place < 0 ? nullptr : graphSlots[static_cast<size_t>(place)]; }
  StateSlots SlotsOf(const Playing& playing) const;
  bool Allows(const AnimationGraph::Transition& transition, const AnimationGraph::TransitionReads& reads) const;
  void Take(const AnimationGraph::Transition& transition);
  void AddPose(const Playing& playing, const Skeleton& skeleton, float weight, std::span<JointPose> pose) const;
  static float Parameter(const Slot* slot, float fallback = 0) { return slot && slot->set ? slot->value : fallback; }
  float BlendOf(const Playing& playing) const {
    return playing.state->second.blendClip ? Clamp01(Parameter(SlotsOf(playing).blendBy)) : 0;
  }
  const AnimationClip& ClipFor(const Ref<AnimationClip>& clip) const;

  /// Clips to play in place of the graph's, by the name of the clip that each replaces.
  OrderedMap<std::string, Ref<AnimationClip>> overrides;
  /// Throws past the last.
  Slot& SlotAt(size_t place) {
    return place < kSlotsWithin && place < names.size() ? slotsWithin[place] : slotsBeyond.at(place - kSlotsWithin);
  }
  const Slot& SlotAt(size_t place) const {
    return place < kSlotsWithin && place < names.size() ? slotsWithin[place] : slotsBeyond.at(place - kSlotsWithin);
  }
  /// By the place of each slot.
  std::vector<std::string> names;
  const AnimationGraph* slotsFound = nullptr;
  /// The slots of the graph's parameters, in the order of its list.
  std::vector<const Slot*> graphSlots;
  /// The parameters side by side, so that a frame's reads of them come from one place in memory: the first few within
  /// the animator, beside the count that setting one changes, and the rest beyond. A slot stays where it is as more are
  /// added, so that the graph's may be pointed at.
  static constexpr size_t kSlotsWithin = 8;
  std::array<Slot, kSlotsWithin> slotsWithin;
  std::deque<Slot> slotsBeyond;
  /// Of the graph's state, in which a pose was worked out, or a parameter was set: a pose of an older count is stale.
  uint64_t changes = 1;
  Playing current;
  Playing previous;
  float fadeLength = 0;
  float fadeLeft = 0;
  /// The carried things and the drawing ask for the same pose in a frame.
  std::vector<Posed> posed;

  static inline PerRuntime<Advancing> advancing;

  AUTHORED(Animator, Component, (graph, overrides, speed, onStateExit, onEvent, SetTrigger))
};

}  // namespace varnokast
