/*
 * Loading first checks that every state has a clip and that transitions name known states. It then
 * gives each parameter name a place in one list, so that an animator can read parameters by number
 * in each frame.
 */
#include "platform/animation/animation_graph.h"

#include <fmt/core.h>

#include <algorithm>

namespace varnokast {

void AnimationGraph::OnLoaded() {
  if (states.empty()) Fail("there is no state");
  for (const auto& [name, state] : states) {
    if (!state.clip) Fail(fmt::format("the state '{}' has no clip", name));
  }
  const auto require = [&](const std::string& name) {
    if (!states.contains(name)) Fail(fmt::format("a transition names the unknown state '{}'", name));
  };
  for (const Transition& transition : transitions) {
    require(transition.to);
    std::ranges::for_each(transition.from, require);
  }

  parameters.clear();
  transitionReads.clear();
  stateReads.clear();
  // A repeated name gets the place it already has. If a transition reads `a` and a state then
  // reads `b` and `a`, the places are 0, 1 and 0.
  const auto place = [&](const std::string& name) {
    if (name.empty()) return -1;
    auto found = std::ranges::find(parameters, name);
    if (found == parameters.end()) found = parameters.insert(found, name);
    return static_cast<int>(found - parameters.begin());
  };
  for (const Transition& transition : transitions)
    transitionReads.push_back({place(transition.trigger), place(transition.when), place(transition.unless)});
  for (const auto& [name, state] : states) stateReads.push_back({place(state.speed), place(state.blendBy)});
}

}  // namespace varnokast
