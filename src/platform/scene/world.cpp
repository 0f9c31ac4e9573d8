/*
 * Carries scene objects and components from construction through their hooks to the release of
 * their memory. A change of active flags flows from RefreshActive through PropagateActive to
 * Awaken, which runs OnCreate, and on to RefreshLive, which enables or disables a component and
 * queues a new one for OnStart. RunStartHooks then puts it on the lists that the update walks go
 * through. Destruction goes in steps: Doom queues, DestroyNow runs the last hooks, Bury empties
 * the references and FreeDestroyed gives up the memory. Hooks may call back into these methods, so
 * each stage flag is set before the hook it guards.
 */
#include "platform/scene/world.h"

#include "platform/scene/asset.h"
#include "platform/scene/scenes.h"

namespace varnokast {
namespace {

// How far ahead a walk over a hook list fetches the components.
constexpr size_t kComponentsAhead = 6;

// Being stable, it keeps components of equal order as they were gathered, parents before children.
// One without a type counts as order 0.
void SortByCreationOrder(std::vector<Component*>& components) {
  std::ranges::stable_sort(components, {}, [](const Component* component) {
    return component->Type() ? component->Type()->creationOrder : 0;
  });
}

// Both lists come from the source's type, so equal indices name the same field; the copy must be
// of that type.
void CopyFields(const Component& source, Component& copy, const CloneMap& clones) {
  const std::vector<Field> from = source.Type()->FieldsOf(const_cast<Component&>(source));
  const std::vector<Field> to = source.Type()->FieldsOf(copy);
  for (size_t index = 0; index < from.size(); ++index)
    from[index].type->copy(from[index].value, to[index].value, clones);
}

}  // namespace

Object& KeepForever(std::unique_ptr<Object> object) { return World::Current().Keep(std::move(object)); }

// Keep already fills `objects` here, which works because that member is declared before
// `templates`. The root has neither parent nor scene, so PropagateActive finds everything below it
// inactive.
World::World() : templates(&static_cast<SceneObject&>(Keep(std::make_unique<SceneObject>()))) {}

Object& World::Keep(std::unique_ptr<Object> object) {
  Object& kept = *object;
  objects.emplace(&kept, std::move(object));
  return kept;
}

SceneObject& World::MakeObject(std::string name, SceneObject& parent) {
  auto& object = static_cast<SceneObject&>(Keep(std::make_unique<SceneObject>()));
  object.name = std::move(name);
  object.MoveUnder(&parent);
  return object;
}

SceneObject& World::MakeTemplate(std::string name, std::string contentId) {
  SceneObject& object = MakeObject(std::move(name), *templates);
  object.templateId = std::move(contentId);
  return object;
}

// Without a parent, the root takes its activity from having a scene and from activeSelf, so the
// scene sleeps until that flag is set and RefreshActive runs.
SceneObject& World::MakeSceneRoot(Scene& scene) {
  auto& root = static_cast<SceneObject&>(Keep(std::make_unique<SceneObject>()));
  root.scene = &scene;
  scene.root = &root;
  root.activeSelf = false;
  return root;
}

Component& World::AddComponent(SceneObject& object, std::unique_ptr<Component> component) {
  if (object.dying) throw EmptyReference("added a component to a destroyed object");
  // The object's lists hold plain pointers; they stay valid when Keep takes over the ownership
  // below, since the component itself does not move.
  component->attachedTo = &object;
  object.components.push_back(component.get());
  object.hearers.push_back(component.get());
  object.NoteHearer();
  return static_cast<Component&>(Keep(std::move(component)));
}

SceneObject& World::Clone(const SceneObject& source, const Placement& placement, CloneMap& clones) {
  SceneObject& parent = placement.parent ? *placement.parent : Scenes().Active().Root();
  // Built aside, since the parent may lie inside the source.
  SceneObject& copy = CopyShape(source, *templates, clones);
  // Fields are copied only once the whole shape exists, so that the map already knows each twin,
  // whichever component refers to it. Untyped components are skipped here as in CopyShape, so `at`
  // finds an entry for each one asked for.
  source.Visit(Search::WithInactive, [&](const SceneObject& object) {
    for (const Component* component : object.components) {
      if (component->Type()) CopyFields(*component, static_cast<Component&>(*clones.at(component)), clones);
    }
    return true;
  });
  copy.MoveUnder(&parent);
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);
  copy.activeSelf = placement.active.value_or(copy.activeSelf);
  // Comes last, so that OnCreate and OnEnable see the copied fields, the final parent and the
  // placement.
  RefreshActive(copy);
  return copy;
}

SceneObject& World::CopyShape(const SceneObject& source, SceneObject& parent, CloneMap& clones) {
  SceneObject& copy = MakeObject(source.name, parent);
  clones[&source] = &copy;
  copy.tag = source.tag;
  copy.templateId = source.templateId;
  copy.layer = source.layer;
  copy.activeSelf = source.activeSelf;
  copy.localPosition = source.localPosition;
  copy.localRotation = source.localRotation;
  copy.localScale = source.localScale;
  for (const Component* component : source.components) {
    if (!component->Type()) continue;
    Component& twin =
        AddComponent(copy, std::unique_ptr<Component>(static_cast<Component*>(component->Type()->make())));
    twin.enabledSelf = component->enabledSelf;
    clones[component] = &twin;
  }
  for (const SceneObject* child : source.children) CopyShape(*child, copy, clones);
  return copy;
}

void World::RefreshActive(SceneObject& object) {
  std::vector<Component*> affected;
  PropagateActive(object, affected);
  // An inactive top means that all those affected have just been switched off. Their sequences
  // stop before Awaken leads to OnDisable.
  if (!object.active) {
    for (Component* component : affected) component->StopAllSequences();
  }
  Awaken(std::move(affected));
}

void World::PropagateActive(SceneObject& object, std::vector<Component*>& affected) {
  const bool active = object.activeSelf && !object.dying && (object.parent ? object.parent->active : !!object.scene);
  // An unchanged object ends the descent, since what lies below depends on it only through
  // `active`. Switching off a child of an inactive parent thus affects nothing.
  if (std::exchange(object.active, active) == active) return;
  affected.insert(affected.end(), object.components.begin(), object.components.end());
  for (SceneObject* child : object.children) PropagateActive(*child, affected);
}

void World::Awaken(std::vector<Component*> components) {
  SortByCreationOrder(components);
  for (Component* component : components) {
    // Checked just before each hook, because an earlier OnCreate may have deactivated or doomed a
    // later component.
    if (component->stage.created || component->stage.doomed || !component->GetObject().active) continue;
    component->stage.created = true;
    Guarded("OnCreate", component, [&] { component->OnCreate(); });
  }
  // A second loop, so that every OnCreate of the batch has run before its first OnEnable. It also
  // disables those that have become inactive.
  for (Component* component : components) RefreshLive(*component);
}

void World::RefreshLive(Component& component) {
  Component::Stage& stage = component.stage;
  const bool live = stage.created && !stage.dying && component.enabledSelf && component.GetObject().active;
  // A doomed component may no longer come alive, but one that is live stays so until Retire marks
  // it dying.
  if (live == stage.live || (live && stage.doomed)) return;
  stage.live = live;
  if (!live) {
    Guarded("OnDisable", &component, [&] { component.OnDisable(); });
    return;
  }
  if (stage.started) {
    ListForUpdates(component);
  } else {
    // Enabling, disabling and enabling again before the start lists it twice; RunStartHooks skips
    // the second entry by its `started` flag.
    starting.push_back(component);
  }
  Guarded("OnEnable", &component, [&] { component.OnEnable(); });
}

// Disabling leaves a component on its lists until the next walk, so the flags keep a quick return
// from listing it twice.
void World::ListForUpdates(Component& component) {
  Component::Stage& stage = component.stage;
  if (stage.updates && !std::exchange(stage.listedForUpdate, true)) updating.push_back(&component);
  if (stage.lateUpdates && !std::exchange(stage.listedForLateUpdate, true)) lateUpdating.push_back(&component);
}

void World::RunStartHooks() {
  // Goes by index, since OnStart may enable further components, which can move the vector's
  // memory. Those added start within this same call.
  for (size_t index = 0; index < starting.size(); ++index) {
    Component* component = starting[index].Get();
    // One that was disabled before its start is dropped here, and RefreshLive queues it again when
    // it is next enabled.
    if (!component || !component->stage.live || component->stage.doomed || component->stage.started) continue;
    component->stage.started = true;
    ListForUpdates(*component);
    Guarded("OnStart", component, [&] { component->OnStart(); });
  }
  starting.clear();
}

void World::RunUpdateHooks() {
  RunHooks(updating, "OnUpdate", &Component::OnUpdate, &Component::Stage::updates, &Component::Stage::listedForUpdate);
}

void World::RunLateUpdateHooks() {
  RunHooks(lateUpdating, "OnLateUpdate", &Component::OnLateUpdate, &Component::Stage::lateUpdates,
           &Component::Stage::listedForLateUpdate, &Component::PrefetchLateUpdate,
           &Component::Stage::prefetchesLateUpdate);
}

// Compacts the list while walking it. Components that a hook adds land beyond `count` and first
// run at the next walk. With 5 entries of which 2 are dropped, and 1 added meanwhile, `kept` ends
// at 3, the erase removes places 3 and 4, and 4 entries remain.
void World::RunHooks(std::vector<Component*>& list, std::string_view name, void (Component::*hook)(),
                     bool Component::Stage::* wanted, bool Component::Stage::* listed, void (Component::*prefetch)(int),
                     bool Component::Stage::* prefetches) {
  static_assert(Component::kPrefetchWaves < kComponentsAhead, "a wave reads the stage that the walk fetches first");
  size_t kept = 0;
  const size_t count = list.size();
  for (size_t index = 0; index < count; ++index) {
    // The components lie spread over the heap: fetching a few ahead, their first line and their stage, keeps a long
    // list from waiting on memory at each step.
    if (index + kComponentsAhead < count) {
      const Component* ahead = list[index + kComponentsAhead];
      __builtin_prefetch(ahead);
      __builtin_prefetch(&ahead->stage);
    }
    // Then each of the next few asks for what its hook reads beyond itself, a step further at each component.
    if (prefetch) {
      for (int wave = 0; wave < Component::kPrefetchWaves; ++wave) {
        // Wave 0 reaches furthest ahead and the last wave only one step, so a component gets its
        // waves in rising order as the walk nears it.
        const size_t at = index + static_cast<size_t>(Component::kPrefetchWaves - wave);
        if (at >= count) continue;
        Component* ahead = list[at];
        if (ahead->stage.live && ahead->stage.*wanted && ahead->stage.*prefetches) (ahead->*prefetch)(wave);
      }
    }
    Component* component = list[index];
    // One that is dying or gone is no longer live: its memory lasts at least until the end of the frame.
    if (!component->stage.live || !(component->stage.*wanted)) {
      // Clearing the flag lets ListForUpdates add it again once it is live.
      component->stage.*listed = false;
      continue;
    }
    // Kept before its hook runs, so one that disables itself there stays until the next walk drops
    // it.
    list[kept++] = component;
    Guarded(name, component, [&] { (component->*hook)(); });
  }
  list.erase(list.begin() + kept, list.begin() + count);
}

void World::Doom(SceneObject& object) {
  if (std::exchange(object.doomed, true)) return;
  doomed.push_back(object);
  object.Visit(Search::WithInactive, [](const SceneObject& inside) {
    // Marked at once, so that nothing inside is created, enabled or started any more, though what
    // is live still gets its updates until DestroyDoomed.
    for (Component* component : inside.components) component->stage.doomed = true;
    return true;
  });
}

// Dooming twice queues two entries, but the first destruction empties the second one's reference.
void World::Doom(Component& component) {
  component.stage.doomed = true;
  doomed.push_back(component);
}

void World::DestroyDoomed() {
  // OnDisable and OnDestroy may doom more, and the growing list is worked off in the same call.
  // Entries already destroyed along with a parent are empty and match neither type.
  for (size_t index = 0; index < doomed.size(); ++index) {
    if (const Ref<SceneObject> object = doomed[index].As<SceneObject>()) {
      DestroyNow(*object);
    } else if (const Ref<Component> component = doomed[index].As<Component>()) {
      DestroyNow(*component);
    }
  }
  doomed.clear();
}

void World::DestroyNow(SceneObject& object) {
  if (object.dying) return;
  std::vector<SceneObject*> subtree;
  // A hook may put new objects under a dying one; they go in a further round.
  for (size_t known = SIZE_MAX; known != subtree.size();) {
    known = subtree.size();
    std::vector<Component*> components;
    object.Visit(Search::WithInactive, [&](SceneObject& inside) {
      // Still descends below an object that is already dying, which is how later rounds reach the
      // new ones.
      if (std::exchange(inside.dying, true)) return true;
      inside.active = false;
      subtree.push_back(&inside);
      components.insert(components.end(), inside.components.begin(), inside.components.end());
      return true;
    });
    Retire(std::move(components));
  }
  object.MoveUnder(nullptr);
  // Burial waits until all the hooks have run, so references within the subtree still resolve in
  // OnDestroy.
  for (SceneObject* inside : subtree) {
    for (Component* component : inside->components) Bury(*component);
    Bury(*inside);
  }
}

void World::DestroyNow(Component& component) {
  if (component.stage.dying) return;
  // Runs while the component is still in its object's lists, so its last hooks find it attached.
  Retire({&component});
  std::erase(component.GetObject().components, &component);
  std::erase(component.GetObject().hearers, &component);
  Bury(component);
}

void World::Retire(std::vector<Component*> components) {
  // Drops those already dying and marks the rest before any hook runs, so a nested destruction
  // cannot run OnDestroy twice.
  std::erase_if(components, [](Component* component) { return std::exchange(component->stage.dying, true); });
  SortByCreationOrder(components);
  for (Component* component : components) {
    component->stage.doomed = true;
    component->StopAllSequences();
    // With `dying` set this can only disable, so OnDisable comes before OnDestroy. A component
    // never created gets neither.
    RefreshLive(*component);
    if (component->stage.created) Guarded("OnDestroy", component, [&] { component->OnDestroy(); });
  }
}

void World::Bury(Object& object) {
  if (object.IsDestroyed()) return;
  object.anchor->object = nullptr;
  // Extracting hands over the ownership without freeing, so plain pointers still held by a running
  // walk stay valid until FreeDestroyed.
  auto entry = objects.extract(&object);
  if (entry.empty()) entry = apart.extract(&object);
  destroyed.push_back(std::move(entry.mapped()));
}

void World::FreeDestroyed() {
  // Holds the memory until the function returns, since the lists below still read the stages of
  // these components.
  std::vector<std::unique_ptr<Object>> freed;
  bool listed = false;
  for (std::unique_ptr<Object>& object : destroyed) {
    if (object->pins == 0) {
      if (const auto* component = dynamic_cast<const Component*>(object.get())) {
        listed = listed || component->stage.listedForUpdate || component->stage.listedForLateUpdate;
      }
      freed.push_back(std::move(object));
    } else if (auto* component = dynamic_cast<Component*>(object.get())) {
      // A pinned object stays for a later call, but its neighbours may go now, so its plain
      // pointers to them are cut.
      component->attachedTo = nullptr;
    } else if (auto* sceneObject = dynamic_cast<SceneObject*>(object.get())) {
      sceneObject->parent = nullptr;
      sceneObject->scene = nullptr;
      sceneObject->children.clear();
      sceneObject->components.clear();
      sceneObject->hearers.clear();
    }
  }
  std::erase(destroyed, nullptr);
  if (!listed) return;
  // What the next walk would drop, before the memory goes: none of them lives again.
  const auto unlist = [](std::vector<Component*>& list, bool Component::Stage::* flag) {
    std::erase_if(list, [&](Component* component) {
      if (!component->stage.dying) return false;
      component->stage.*flag = false;
      return true;
    });
  };
  unlist(updating, &Component::Stage::listedForUpdate);
  unlist(lateUpdating, &Component::Stage::listedForLateUpdate);
}

void World::FreeEverything() {
  updating.clear();
  lateUpdating.clear();
  // All anchors are emptied before the first object is freed, so a destructor that follows a
  // reference finds it empty. No hooks run here.
  for (const auto* held : {&objects, &apart}) {
    for (const auto& [address, object] : *held) object->anchor->object = nullptr;
  }
  destroyed.clear();
  objects.clear();
  apart.clear();
}

void World::SetApart() {
  // Merging relinks the entries and leaves the objects in place, so references to them hold. Bury
  // looks in both tables.
  apart.merge(objects);
  // Its buckets, too, were made before, and the later objects fill a table of their own.
  decltype(objects)().swap(objects);
}

}  // namespace varnokast
