/*
 * Keeps the list of enabled renderers and tells their listeners when they come into or go out of
 * view. Drawing marks a renderer through NoteSeen, and PublishVisibility turns the marks into
 * events and resets them.
 */
#include "platform/render/mesh_renderer.h"

namespace varnokast {

PoseSource* MeshRenderer::CurrentPoseSource() const {
  if (poseSource.Identity() != sourceSeen.Identity()) {
    sourceSeen = poseSource;
    source = sourceSeen.Get();
  }
  return poseSource ? source : nullptr;
}

void MeshRenderer::PrefetchParts() const {
  GetObject().Prefetch();
  __builtin_prefetch(poseSource.Identity());
  if (!properties.empty()) __builtin_prefetch(&*properties.begin());
}

void MeshRenderer::OnEnable() {
  placeInList = enabledRenderers->size();
  enabledRenderers->push_back(this);
}

void MeshRenderer::OnDisable() {
  // The last entry fills the gap, so removal is quick but the list's order changes.
  std::vector<MeshRenderer*>& all = *enabledRenderers;
  all.back()->placeInList = placeInList;
  all[placeInList] = all.back();
  all.pop_back();
  if (std::exchange(visible, false)) onVisibilityChanged.Raise(false);
}

void MeshRenderer::PublishVisibility() {
  // Handlers run after the walk, since one may disable renderers and so reorder the list, or
  // destroy one, which its Ref then shows.
  std::vector<Ref<MeshRenderer>> changed;
  for (MeshRenderer* renderer : All()) {
    if (std::exchange(renderer->visible, renderer->seen) != renderer->seen) changed.push_back(renderer);
    renderer->seen = false;
  }
  for (const Ref<MeshRenderer>& renderer : changed) {
    if (renderer) renderer->onVisibilityChanged.Raise(renderer->visible);
  }
}

}  // namespace varnokast
