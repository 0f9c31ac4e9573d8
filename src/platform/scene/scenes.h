#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// A loaded scene.
class Scene : public Object {
 public:
  const std::string& Name() const { return name; }
  /// Hidden, and never moved: its children are the scene's top objects.
  SceneObject& Root() const { return *root; }

 private:
  friend class SceneManager;
  friend class World;

  std::string name;
  SceneObject* root = nullptr;
  std::vector<Ref<Object>> ownAssets;
};

enum class LoadMode { Replace, Add };

/// The loaded scenes of a runtime.
class SceneManager {
 public:
  /// Puts a scene's objects under its root, or throws a DataError. Gives the assets that only the scene's own
  /// definition made, which go when it is unloaded. The content layer provides it.
  std::function<std::vector<Ref<Object>>(const std::string& name, SceneObject& root)> populate;
  /// Raised before a load replaces the scenes, while they are still whole.
  Event<> onReplacing;
  /// Raised after the scene's creation and enable hooks and before its start hooks.
  Event<Scene&> onSceneLoaded;

  SceneManager();

  /// Loads at the end of this frame.
  void Load(std::string name, LoadMode mode = LoadMode::Replace);
  /// Throws a DataError, and leaves the loaded scenes as they are, when the scene is missing or broken.
  Scene& LoadNow(const std::string& name, LoadMode mode = LoadMode::Replace);
  void Unload(Scene& scene);

  /// Empty unless it is loaded.
  Ref<Scene> Find(std::string_view name) const;
  /// In the order of loading, starting with the one that holds the objects kept across scenes.
  std::span<Scene* const> Loaded() const { return loaded; }
  /// Where new objects without a parent go.
  Scene& Active() const;
  void SetActive(Scene& scene) { active = scene; }

  /// Lets an object survive every later load. It loses its parent.
  void KeepAcrossScenes(SceneObject& object);

 private:
  friend class Runtime;

  Scene& MakeScene(std::string name);
  void LoadRequested();
  void UnloadEverything();

  std::vector<Scene*> loaded;
  Ref<Scene> active;
  std::vector<std::pair<std::string, LoadMode>> requested;
};

inline SceneManager& Scenes() { return Runtime::Current().Get<SceneManager>(); }

// Searches of the loaded scenes. They never find a template.

/// Inactive objects included.
template <class T>
Ref<T> FindByType() {
  for (const Scene* scene : Scenes().Loaded()) {
    if (Ref<T> found = scene->Root().GetComponentInChildren<T>(Search::WithInactive)) return found;
  }
  return {};
}

/// Inactive objects included.
template <class T>
std::vector<Ref<T>> FindAllByType() {
  std::vector<Ref<T>> all;
  for (const Scene* scene : Scenes().Loaded()) {
    for (Ref<T>& found : scene->Root().GetComponentsInChildren<T>(Search::WithInactive))
      all.push_back(std::move(found));
  }
  return all;
}

/// The first, by the order of the loaded scenes and then depth first.
Ref<SceneObject> FindByTag(std::string_view tag, Search search = Search::ActiveOnly);
/// Inactive objects included. Takes a name or a path, as `SceneObject::Find`.
Ref<SceneObject> FindByName(std::string_view path);

}  // namespace varnokast
