/*
 * One work walks a runtime's animators in each frame. An active one takes at most one transition,
 * moves its clips on and raises the events they passed. Matrices are worked out later, when a
 * model's pose is asked for, and are kept until the count of changes moves. During a fade the
 * state left behind keeps playing and is mixed with the new one.
 */
#include "platform/animation/animator.h"

#include <array>
#include <type_traits>

#include "platform/base/prefetch.h"
#include "platform/model/model.h"
#include "platform/model/skeleton.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {
namespace {

/// The joints' poses while a pose is worked out, kept from one animator to the next: each animator's own would be
/// fetched from memory afresh at every frame. They need no destructor, so a runtime that is torn down after the
/// thread's own objects (one that a static holds, say) can still pose its figures on its way out.
constexpr int kSharedJoints = 64;
thread_local std::array<JointPose, kSharedJoints> sharedJointPoses;
static_assert(std::is_trivially_destructible_v<JointPose>);

}  // namespace

void Animator::OnCreate() {
  current.state = &graph->states.front();
  for (const Ref<MeshRenderer>& renderer : GetObject().GetComponentsInChildren<MeshRenderer>(Search::WithInactive)) {
    // A renderer under a nested animator is left to that one. Inactive renderers are included, so
    // they have their source once shown.
    if (renderer->GetComponentInParent<Animator>() == this) renderer->poseSource = this;
  }
  advancing->animators.push_back(this);
}

void Animator::OnDestroy() {
  std::vector<Animator*>& animators = advancing->animators;
  // Nulled, not erased, because the list may be being walked and erasing would shift the animators
  // after it.
  if (const auto found = std::ranges::find(animators, this); found != animators.end()) *found = nullptr;
}

Animator::Advancing::Advancing() {
  Runtime::Current().On(Phase::Animation, [this] { AdvanceAll(animators); });
}

// Goes by index because an animator created during the walk may move the list's storage.
void Animator::AdvanceAll(std::vector<Animator*>& animators) {
  std::erase(animators, nullptr);
  constexpr size_t kAhead = 8;
  constexpr size_t kPartsAhead = 4;
  // One created meanwhile comes last, and is advanced in this frame too.
  for (size_t index = 0; index < animators.size(); ++index) {
    // Two stages, since an animator's parts can be found only through its own members: number 12
    // is fetched at index 4, its parts at index 8, and it is advanced at 12.
    if (index + kAhead < animators.size() && animators[index + kAhead]) PrefetchWhole(*animators[index + kAhead]);
    if (index + kPartsAhead < animators.size() && animators[index + kPartsAhead])
      animators[index + kPartsAhead]->PrefetchParts();
    if (Animator* animator = animators[index]) Guarded("a frame's work", nullptr, [&] { animator->Advance(); });
  }
}

void Animator::PrefetchParts() const {
  if (!graphSlots.empty()) __builtin_prefetch(graphSlots.data());
  if (!slotsBeyond.empty()) __builtin_prefetch(&slotsBeyond.front());
}

void Animator::JumpTo(const std::string& state) {
  const auto found = std::ranges::find_if(graph->states, [&](const auto& each) { return each.first == state; });
  if (found == graph->states.end()) throw std::invalid_argument("there is no animation state " + state);
  // Time starts at 0. With the fade cleared, the previous state no longer counts.
  current = {&*found};
  fadeLeft = 0;
  ForgetPoses();
}

size_t Animator::ParameterNamed(const std::string& name) {
  const auto found = std::ranges::find(names, name);
  if (found != names.end()) return static_cast<size_t>(found - names.begin());
  names.push_back(name);
  // The ninth name, at place 8, gets the first slot beyond. The name is added first, so the size
  // already counts it.
  if (names.size() > kSlotsWithin) slotsBeyond.emplace_back();
  return names.size() - 1;
}

// Does its work again only when the graph is another one. Values set by name carry over, as the
// names and slots stay.
void Animator::FindSlots() {
  if (slotsFound == graph.Get()) return;
  slotsFound = graph.Get();
  graphSlots.clear();
  for (const std::string& name : graph->parameters) graphSlots.push_back(&SlotAt(ParameterNamed(name)));
}

Animator::StateSlots Animator::SlotsOf(const Playing& playing) const {
  const auto& states = graph->states;
  // The state may belong to an earlier graph, so its address is tested against this graph's states
  // before it becomes an index. `std::less` gives an order even for pointers into different
  // arrays.
  if (slotsFound == graph.Get() && !states.empty() && std::less_equal<>()(&*states.begin(), playing.state) &&
      std::less<>()(playing.state, &*states.begin() + states.size())) {
    const AnimationGraph::StateReads& reads = graph->stateReads[static_cast<size_t>(playing.state - &*states.begin())];
    return {GraphSlot(reads.speed), GraphSlot(reads.blendBy)};
  }
  // A state of a graph that was swapped for another.
  const auto find = [&](const std::string& name) -> const Slot* {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? nullptr : &SlotAt(static_cast<size_t>(found - names.begin()));
  };
  return {find(playing.state->second.speed), find(playing.state->second.blendBy)};
}

void Animator::Advance() {
  if (!IsActiveAndEnabled()) return;
  // Time moves in every active frame, so kept poses go stale; an inactive animator keeps its last
  // one.
  ForgetPoses();
  FindSlots();
  const std::vector<AnimationGraph::Transition>& transitions = graph->transitions;
  // The first allowed transition wins, and a chain of two takes two frames.
  for (size_t index = 0; index < transitions.size(); ++index) {
    if (!Allows(transitions[index], graph->transitionReads[index])) continue;
    Take(transitions[index]);
    break;
  }

  // The animator's speed also shortens fades: at speed 2, a fade of 0.12 lasts 0.06 seconds.
  const float seconds = Time::Delta() * speed;
  fadeLeft -= seconds;
  if (fadeLeft > 0) Play(previous, seconds);
  // Read after any transition, so a new state starts from 0 and an event at time 0 is raised.
  const float before = current.time;
  Play(current, seconds);
  RaiseEvents(before, current.time);
}

// Both clips share one time as a fraction, which keeps their movements in step. Clips of 1 and 2
// seconds blended by half count as 1.5 seconds, so 0.15 seconds adds 0.1.
void Animator::Play(Playing& playing, float seconds) const {
  const AnimationGraph::State& state = playing.state->second;
  const float length = Lerp(ClipFor(state.clip).length, ClipFor(state.blendClip ? state.blendClip : state.clip).length,
                            BlendOf(playing));
  playing.time += seconds * Parameter(SlotsOf(playing).speed, 1) / length;
}

void Animator::RaiseEvents(float from, float to) {
  const AnimationClip& clip = ClipFor(current.state->second.clip);
  for (const auto& [name, time] : clip.events) {
    // Moves a looping event to its first time at or after `from`: 0.25 seen from 2.125 becomes
    // 2.25. The range leaves out its end, so an event on the border of two frames is raised once.
    const float next = clip.loops ? time + std::ceil(from - time) : time;
    if (from <= next && next < to) onEvent.Raise(name);
  }
}

bool Animator::Allows(const AnimationGraph::Transition& transition,
                      const AnimationGraph::TransitionReads& reads) const {
  if (transition.atEnd && current.time < 1) return false;
  // The fallback is 1 when no trigger is named, which passes, and 0 when a named one was never
  // set, which blocks. `when` works alike.
  if (Parameter(GraphSlot(reads.trigger), transition.trigger.empty()) == 0) return false;
  if (Parameter(GraphSlot(reads.when), transition.when.empty()) == 0 || Parameter(GraphSlot(reads.unless)) != 0)
    return false;
  if (!transition.from.empty()) return std::ranges::count(transition.from, StateName()) > 0;
  // A state is entered again from itself only on a trigger, or it would start over in every frame.
  return transition.to != StateName() || !transition.trigger.empty();
}

void Animator::Take(const AnimationGraph::Transition& transition) {
  if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
  const auto& states = graph->states;
  const auto next = std::ranges::find_if(states, [&](const auto& state) { return state.first == transition.to; });
  // The old state keeps its time for the fade. One that was still fading out is dropped.
  previous = std::exchange(current, {&*next});
  fadeLength = fadeLeft = transition.fade;
  // Raised last, so a listener already sees the new state.
  onStateExit.Raise(previous.state->first);
}

void Animator::PrefetchPose() const {
  __builtin_prefetch(&posed);
  __builtin_prefetch(&changes);
  __builtin_prefetch(&current);
}

// Empty before the animator has a state, or for a model with no skeleton. The result points into
// the kept matrices, which are rewritten when that model's pose is next worked out.
std::span<const AffineRows> Animator::Pose(const Model& model) {
  if (!current.state || !model.skeleton) return {};
  auto found = std::ranges::find(posed, &model, &Posed::model);
  if (found == posed.end()) found = posed.insert(posed.end(), {.model = &model});
  // A new entry has count 0 while the animator's starts at 1, so its first pose is always worked
  // out.
  if (std::exchange(found->change, changes) == changes) return found->matrices;

  const Skeleton& skeleton = *model.skeleton;
  const int count = skeleton.JointCount();
  std::vector<JointPose> larger;  // for a skeleton with more joints than the shared poses hold
  if (count > kSharedJoints) larger.resize(count);
  const std::span<JointPose> jointPoses =
      count > kSharedJoints ? std::span(larger) : std::span(sharedJointPoses).first(static_cast<size_t>(count));
  // The shared poses still hold the last figure's values, and clips only add to them.
  std::ranges::fill(jointPoses, JointPose{});
  // With 0.03 left of a fade of 0.12, the previous state weighs 0.25 and the current one 0.75.
  const float fading = InverseLerp(0, fadeLength, fadeLeft);
  if (fading > 0) AddPose(previous, skeleton, fading, jointPoses);
  AddPose(current, skeleton, 1 - fading, jointPoses);

  PoseMatrices(skeleton, jointPoses, found->matrices);
  return found->matrices;
}

// Splits the weight between the two clips. Without a second clip the blend is 0, so the missing
// one is not touched.
void Animator::AddPose(const Playing& playing, const Skeleton& skeleton, float weight,
                       std::span<JointPose> pose) const {
  const AnimationGraph::State& state = playing.state->second;
  const float blend = BlendOf(playing);
  if (blend < 1) ClipFor(state.clip).AddPose(skeleton, playing.time, weight * (1 - blend), pose);
  if (blend > 0) ClipFor(state.blendClip).AddPose(skeleton, playing.time, weight * blend, pose);
}

// Length, events and poses all go through here, so a replacement brings its own pace and events.
const AnimationClip& Animator::ClipFor(const Ref<AnimationClip>& clip) const {
  const Ref<AnimationClip>* replacement = overrides.empty() ? nullptr : overrides.Find(clip->Name());
  return replacement ? **replacement : *clip;
}

}  // namespace varnokast
