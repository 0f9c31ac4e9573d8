#include "platform/animation/animation_graph.h"

#include <fmt/core.h>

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
}

}  // namespace varnokast
