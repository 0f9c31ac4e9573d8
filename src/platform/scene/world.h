#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// Owns a runtime's objects and takes them through their lives. Only the scene and content layers use it directly.
class World {
 public:
  World();
  static World& Current() { return Runtime::Current().Get<World>(); }

  // Building. These run no hooks.

  Object& Keep(std::unique_ptr<Object> object);
  SceneObject& MakeObject(std::string name, SceneObject& parent);
  SceneObject& MakeTemplate(std::string name, std::string contentId);
  /// The hidden object above a scene's top objects, inactive at first.
  SceneObject& MakeSceneRoot(Scene& scene);
  Component& AddComponent(SceneObject& object, std::unique_ptr<Component> component);

  // Hooks

  SceneObject& Clone(const SceneObject& source, const Placement& placement, CloneMap& clones);
  /// Brings a subtree in line with its active flags.
  void RefreshActive(SceneObject& object);
  /// Creates, then enables, those that are due.
  void Awaken(std::vector<Component*> components);
  void RefreshLive(Component& component);

  void RunStartHooks();
  void RunUpdateHooks();
  void RunLateUpdateHooks();

  // Destruction

  void Doom(SceneObject& object);
  void Doom(Component& component);
  void DestroyDoomed();
  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);
  /// Empties every Ref to it. Its memory goes at the end of the frame, or once nothing pins it.
  void Bury(Object& object);
  void FreeDestroyed();
  void FreeEverything();
  /// Sets the objects that it holds now apart from those made later, which then come and go without writing to the
  /// entries of the earlier ones: a process forked after this shares the pages that hold those entries to its end,
  /// where otherwise each insertion that grows the table would relink every entry and copy each page that holds one.
  void SetApart();

  /// How many objects it holds, assets and templates included, and those destroyed but not yet freed.
  size_t Count() const { return objects.size() + apart.size() + destroyed.size(); }

 private:
  SceneObject& CopyShape(const SceneObject& source, SceneObject& parent, CloneMap& clones);
  void PropagateActive(SceneObject& object, std::vector<Component*>& affected);
  void Retire(std::vector<Component*> components);
  void RunHooks(std::vector<Component*>& list, std::string_view name, void (Component::*hook)(),
                bool Component::Stage::* wanted, bool Component::Stage::* listed,
                void (Component::*prefetch)(int) = nullptr, bool Component::Stage::* prefetches = nullptr);
  void ListForUpdates(Component& component);

  std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
  std::unordered_map<const Object*, std::unique_ptr<Object>> apart;  ///< those held when it was last set apart
  std::vector<std::unique_ptr<Object>> destroyed;
  SceneObject* templates;
  std::vector<Ref<Component>> starting;
  // Walked at every frame, so they point at the components themselves. A component leaves them once it no longer
  // lives, and at the latest when its memory is freed.
  std::vector<Component*> updating;
  std::vector<Component*> lateUpdating;
  std::vector<Ref<Object>> doomed;
};

}  // namespace varnokast
