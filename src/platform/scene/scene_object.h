#pragma once

#include <span>

#include "platform/base/prefetch.h"
#include "platform/scene/authored.h"
#include "platform/scene/layer.h"
#include "platform/scene/runtime.h"

namespace varnokast {

class Component;
class Scene;

/// Whether a search looks into objects that are not active.
enum class Search { ActiveOnly, WithInactive };

/// A node of a scene or of a template: a place in the world, and the components that give it behaviour.
///
/// It starts at a line of memory, and what reading its pose touches comes first: finding the pose up to date reads the
/// first line alone, its position the second as well, working it out again the third, and moving it the fourth, where
/// the list of those that hear of its moves lies. A pass over many objects that only reads their positions so fetches
/// two lines of each.
class alignas(64) SceneObject : public Object {
  /// The top objects of a scene hang under a hidden one, which alone has `scene` set.
  SceneObject* parent = nullptr;
  // The world pose is worked out when it is read, not marked stale through the subtree at each move: it is stale while
  // its own moves or its parent's count of worked-out poses differ from what it was last worked out from.
  mutable uint64_t checkedAt = ~uint64_t{0};  ///< the moves of all objects when it was last found up to date
  uint64_t moves = 0;
  mutable uint64_t posedAtMoves = ~uint64_t{0};
  mutable Mat4 localToWorld;
  mutable uint64_t poses = 0;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Quat worldRotation;
  mutable uint64_t posedAtParentPoses = 0;
  /// Those of the components that may take note of moves. One whose class does not is dropped on its first move.
  mutable std::vector<Component*> hearers;
  /// Some object beneath it may have hearers. Cleared when a move finds none there.
  bool hearersBeneath = false;
  Layer layer;

 public:
  std::string name;
  std::string tag;

  /// An empty, active object under `parent`, or at the top of the active scene.
  static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});

  /// The names from the top of its scene down, joined by "/".
  std::string Path() const;
  /// Empty for a template.
  Ref<Scene> GetScene() const;
  bool IsTemplate() const { return !GetScene(); }
  /// The content id of the template that this is, or that it is the root of a copy of. Otherwise empty.
  const std::string& TemplateId() const { return templateId; }
  /// From 1, its place among the objects that its scene was loaded with: the same on every peer. Otherwise 0.
  int IndexInScene() const { return indexInScene; }

  Layer GetLayer() const { return layer; }
  void SetLayer(Layer value);

  /// Its own flag.
  bool IsActiveSelf() const { return activeSelf; }
  /// It and all above it are active.
  bool IsActive() const { return active; }
  /// Runs the creation, enable and disable hooks that follow from the change before it returns.
  void SetActive(bool value);

  // Hierarchy

  Ref<SceneObject> Parent() const;
  /// The same, with no reference made: for code that only compares it, at every frame.
  const SceneObject* RawParent() const { return parent && parent->parent ? parent : nullptr; }
  std::span<SceneObject* const> Children() const { return children; }
  /// Throws when there is no such child.
  SceneObject& Child(size_t index) const { return *children.at(index); }
  /// The nearest descendant of that name; "A/B" looks for B under A.
  Ref<SceneObject> Find(std::string_view path) const;
  /// Without a parent it goes to the top of its scene.
  void SetParent(Ref<SceneObject> newParent, bool keepWorldPose = true);
  bool IsInside(const SceneObject& ancestor) const;
  size_t SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(size_t index);

  // Pose

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  /// Both at once, as one move.
  void SetLocalPositionAndRotation(Vec3 position, Quat rotation);
  void SetLocalScale(Vec3 value);

  const Mat4& LocalToWorld() const {
    UpdatePose();
    return localToWorld;
  }
  /// Asks the memory ahead for what drawing it reads, its layer and its pose, for a walk over many objects.
  void Prefetch() const {
    __builtin_prefetch(&checkedAt);
    __builtin_prefetch(&layer);
    __builtin_prefetch(&localToWorld);
  }
  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  /// Starts fetching what `Position` reads, for a loop over many objects.
  void PrefetchPosition() const {
    __builtin_prefetch(&checkedAt);
    __builtin_prefetch(&localToWorld);
  }
  /// Starts fetching what a move of it reads and writes, for a loop that moves many objects: its pose, and where it
  /// keeps the list of those that hear of its moves. A few objects on, once that has come, `PrefetchHearers` fetches
  /// the list, and a few more on `PrefetchHeard` the first 128 bytes of each of them.
  void PrefetchMove() const {
    __builtin_prefetch(&moves);
    __builtin_prefetch(&localToWorld);
    __builtin_prefetch(&localPosition);
    __builtin_prefetch(&hearers);
  }
  void PrefetchHearers() const {
    if (!hearers.empty()) __builtin_prefetch(hearers.data());
  }
  void PrefetchHeard() const {
    for (const Component* hearer : hearers) PrefetchLines(hearer, 128);
  }
  Quat Rotation() const;
  Vec3 WorldScale() const;
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Components. T may be a base class or an interface.

  std::span<Component* const> Components() const { return components; }

  /// `configure` sets its fields before its hooks run.
  template <class T, class Configure>
  T& AddComponent(Configure configure) {
    (void)kMadeByCode<T>;
    auto component = std::make_unique<T>();
    configure(*component);
    return static_cast<T&>(Attach(std::move(component)));
  }

  template <class T>
  T& AddComponent() {
    return AddComponent<T>([](T&) {});
  }

  template <class T>
  Ref<T> GetComponent() const {
    return FindComponent<T>();
  }
  /// The same without a reference, for a pass that only looks at the component within the frame.
  template <class T>
  T* FindComponent() const {
    for (Component* component : components) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> matches;
    AppendComponents(matches);
    return matches;
  }

  /// This object first, then depth first.
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    Ref<T> match;
    Visit(search, [&](const SceneObject& object) { return !(match = object.GetComponent<T>()); });
    return match;
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> matches;
    Visit(search, [&](const SceneObject& object) { return object.AppendComponents(matches), true; });
    return matches;
  }

  /// This object first, then upward.
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent) {
      if (Ref<T> match = object->GetComponent<T>()) return match;
    }
    return {};
  }

  /// Walks this object and then its descendants, depth first, for as long as `visit` returns true. The visitor must
  /// not change the hierarchy.
  bool Visit(Search search, const std::function<bool(SceneObject&)>& visit) const;

 private:
  friend class World;
  friend class SceneManager;

  template <class T>
  void AppendComponents(std::vector<Ref<T>>& matches) const {
    for (Component* component : components) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  void MoveUnder(SceneObject* newParent);
  const SceneObject& Top() const;
  void UpdatePose() const;
  void MarkMoved();
  void TellMoved() const;
  /// Tells those beneath it that may hear moves, and forgets the subtrees where none is left.
  void TellBeneath();
  /// A component that hears moves has come to it or under it: marks those above.
  void NoteHearer();

  Scene* scene = nullptr;
  std::vector<SceneObject*> children;
  std::vector<Component*> components;
  std::string templateId;
  int indexInScene = 0;
  bool activeSelf = true;
  bool active = false;
  bool doomed = false;
  bool dying = false;

  AUTHORED(SceneObject, Object, (SetActive))
};

/// Where and how a copy starts. What is left out stays as in the source, relative to the new parent.
struct Placement {
  Ref<SceneObject> parent;
  std::optional<Vec3> position;  ///< in the world
  std::optional<Quat> rotation;  ///< in the world
  std::optional<bool> active;  ///< false holds back every hook until the copy is activated
};

/// Copies a template or a live object with all beneath it: its authored components and their authored fields, with the
/// references inside the subtree pointing at the copies. The creation and enable hooks have run when it returns.
SceneObject& Instantiate(const SceneObject& source, const Placement& placement = {});

/// Copies the object of a component, and gives the copy of that component.
Component& InstantiateOwnerOf(const Component& source, const Placement& placement);

template <class T>
T& Instantiate(const Ref<T>& source, const Placement& placement = {}) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return Instantiate(*source, placement);
  } else {
    return static_cast<T&>(InstantiateOwnerOf(*source, placement));
  }
}

// These take a reference, a pointer or a Ref, and do nothing with an empty one.

/// Destroys at the end of the frame. From now on it gets no creation, enable or start hook.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);
/// Runs the disable and destroy hooks and empties every Ref at once. The memory lasts to the end of the frame.
void DestroyImmediate(Ref<SceneObject> object);
void DestroyImmediate(Ref<Component> component);

}  // namespace varnokast
