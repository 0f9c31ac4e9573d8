/*
 * Holds the list of loaded scenes and swaps them: a load fills a new scene while the old ones
 * still stand, and only then unloads them, lists the new one and activates its root. Loads asked
 * for by name wait in `requested` until LoadRequested runs them.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/world.h"

namespace varnokast {

SceneManager::SceneManager() {
  // This scene must stay first: KeepAcrossScenes takes index 0, and a replacing load unloads down
  // to a size of 1. The second gives new objects a place until that load.
  loaded.push_back(&MakeScene("KeptAcrossScenes"));
  loaded.push_back(&MakeScene("Empty"));
  for (const Scene* scene : loaded) scene->Root().SetActive(true);
}

Scene& SceneManager::MakeScene(std::string name) {
  auto& scene = static_cast<Scene&>(World::Current().Keep(std::make_unique<Scene>()));
  scene.name = std::move(name);
  World::Current().MakeSceneRoot(scene);
  return scene;
}

void SceneManager::Load(std::string name, LoadMode mode) { requested.emplace_back(std::move(name), mode); }

void SceneManager::LoadRequested() {
  // The queue is emptied before the loop, so a load requested by a hook meanwhile waits for the
  // next call.
  for (const auto& [name, mode] : std::exchange(requested, {})) {
    Guarded("loading a scene", nullptr, [&] { LoadNow(name, mode); });
  }
}

Scene& SceneManager::LoadNow(const std::string& name, LoadMode mode) {
  Scene& scene = MakeScene(name);
  try {
    scene.ownAssets = populate(scene.name, scene.Root());
  } catch (const std::exception&) {
    Unload(scene);
    throw;
  }
  // The hidden root is visited first and takes 0, which leaves its objects counting from 1, depth
  // first.
  int index = 0;
  scene.Root().Visit(Search::WithInactive, [&](SceneObject& object) { return object.indexInScene = index++, true; });

  if (mode == LoadMode::Replace) {
    Guarded("the scene-replacing notice", nullptr, [&] { onReplacing.Raise(); });
    while (loaded.size() > 1) Unload(*loaded.back());
    active = scene;
  }
  // Listed before its root is activated, so that creation hooks can already search it.
  loaded.push_back(&scene);
  scene.Root().SetActive(true);
  Guarded("the scene-loaded notice", nullptr, [&] { onSceneLoaded.Raise(scene); });
  return scene;
}

void SceneManager::Unload(Scene& scene) {
  // It stays listed while its hooks run, so that they can still search it.
  World::Current().DestroyNow(scene.Root());
  std::erase(loaded, &scene);
  // An asset may have been destroyed earlier, which leaves its Ref empty.
  for (const Ref<Object>& asset : scene.ownAssets) {
    if (asset) World::Current().Bury(*asset);
  }
  World::Current().Bury(scene);
}

void SceneManager::UnloadEverything() {
  while (!loaded.empty()) Unload(*loaded.back());
}

Ref<Scene> SceneManager::Find(std::string_view name) const {
  const auto found = std::ranges::find(loaded, name, &Scene::name);
  return found == loaded.end() ? nullptr : *found;
}

Scene& SceneManager::Active() const {
  // With no active scene set, as at the start, the last one loaded serves.
  if (active) return *active;
  if (loaded.empty()) throw std::logic_error("no scene is loaded");
  return *loaded.back();
}

void SceneManager::KeepAcrossScenes(SceneObject& object) { object.SetParent(loaded.at(0)->Root()); }

Ref<SceneObject> FindByTag(std::string_view tag, Search search) {
  for (const Scene* scene : Scenes().Loaded()) {
    Ref<SceneObject> found;
    scene->Root().Visit(search, [&](SceneObject& object) {
      if (object.tag == tag) found = object;
      return !found;
    });
    if (found) return found;
  }
  return {};
}

Ref<SceneObject> FindByName(std::string_view path) {
  for (const Scene* scene : Scenes().Loaded()) {
    if (Ref<SceneObject> found = scene->Root().Find(path)) return found;
  }
  return {};
}

}  // namespace varnokast
