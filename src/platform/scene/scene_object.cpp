/*
 * Keeps the tree of objects that makes up a scene, the pose of each one, and the word that goes
 * out when one moves. A pose setter counts a move only if the value differs, then tells the
 * hearers on the object and beneath it; the world pose is worked out when read, ancestors first.
 * Activation, copying and destruction go to the World of the current runtime. Top objects hang
 * under a hidden root, so `parent->parent` is the test for a visible parent.
 */
#include "platform/scene/scene_object.h"

#include <atomic>
#include <glm/matrix.hpp>

#include "platform/scene/component.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace varnokast {
namespace {

/// Counts the moves of every object in the process, so that a pose read again before anything moved is not checked.
std::atomic<uint64_t> movesAnywhere;

}  // namespace

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = World::Current().MakeObject(std::move(name), parent ? *parent : Scenes().Active().Root());
  World::Current().RefreshActive(object);
  return object;
}

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

const SceneObject& SceneObject::Top() const { return parent ? parent->Top() : *this; }

Ref<Scene> SceneObject::GetScene() const { return Top().scene; }

void SceneObject::SetLayer(Layer value) {
  if (std::exchange(layer, value) != value) TellMoved();
}

void SceneObject::SetActive(bool value) {
  if (std::exchange(activeSelf, value) != value) World::Current().RefreshActive(*this);
}

Ref<SceneObject> SceneObject::Parent() const { return parent && parent->parent ? parent : nullptr; }

// Searches breadth first, so the nearest match wins. For "A/B" the first part is matched here and
// "B" is then sought among all descendants of that A, not its children alone; if that fails, the
// search goes on to the next A.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  std::vector<SceneObject*> queue = children;
  for (size_t next = 0; next < queue.size(); ++next) {
    SceneObject* candidate = queue[next];
    if (candidate->name == path.substr(0, slash)) {
      if (slash == std::string_view::npos) return candidate;
      if (Ref<SceneObject> found = candidate->Find(path.substr(slash + 1))) return found;
    }
    queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
  }
  return {};
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPose) {
  if (dying) return;
  if (newParent && newParent->IsInside(*this)) throw std::logic_error("an object cannot be put inside itself");
  // The world pose has to be read before the move, which changes what the local values mean.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  MoveUnder(newParent ? newParent.Get() : const_cast<SceneObject*>(&Top()));
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // Divides out the scale above: a world scale of 2 under a parent at 4 becomes a local 0.5.
    // With a zero on some axis there is nothing to divide by, and the local scale stays.
    if (const Vec3 above = parent->WorldScale(); above.x * above.y * above.z != 0) SetLocalScale(scale / above);
  }
  World::Current().RefreshActive(*this);
}

void SceneObject::MoveUnder(SceneObject* newParent) {
  if (parent == newParent) return;
  if (parent) std::erase(parent->children, this);
  parent = newParent;
  if (parent) parent->children.push_back(this);
  // The new ancestors must know of hearers here, or their later moves would not be passed down.
  if (hearersBeneath || !hearers.empty()) NoteHearer();
  MarkMoved();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

size_t SceneObject::SiblingIndex() const {
  return parent ? std::ranges::find(parent->children, this) - parent->children.begin() : 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
  if (!parent) return;
  std::vector<SceneObject*>& siblings = parent->children;
  // Taken out first, so the index counts places in the shortened list: in a, b, c, moving a to 1
  // gives b, a, c, and an index of 9 is cut to 2, the end.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

void SceneObject::SetLocalPosition(Vec3 value) {
  if (std::exchange(localPosition, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
  if (std::exchange(localRotation, value) != value) MarkMoved();
}

void SceneObject::SetLocalPositionAndRotation(Vec3 position, Quat rotation) {
  // Kept apart from the test below so that both values are stored before the single MarkMoved.
  const bool moved = std::exchange(localPosition, position) != position;
  if (std::exchange(localRotation, rotation) != rotation || moved) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) MarkMoved();
}

Quat SceneObject::Rotation() const {
  UpdatePose();
  return worldRotation;
}

Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetPosition(Vec3 value) {
  SetLocalPosition(parent && parent->parent ? parent->ToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value) {
  SetLocalRotation(parent && parent->parent ? Inverse(parent->Rotation()) * value : value);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const Vec3 local = TransformPoint(glm::inverse(LocalToWorld()), worldPoint);
  // Under a scale of zero every local point is the same world point.
  return IsFinite(local) ? local : Vec3();
}

void SceneObject::UpdatePose() const {
  const uint64_t now = movesAnywhere.load(std::memory_order_relaxed);
  if (checkedAt == now) return;
  checkedAt = now;
  const SceneObject* above = parent && parent->parent ? parent : nullptr;
  if (above) above->UpdatePose();
  // Say the parent's count of poses was 3 when this pose was worked out. If the parent has moved
  // since, the call above raises it to 4, the two differ, and this pose is worked out again.
  if (posedAtMoves == moves && (!above || posedAtParentPoses == above->poses)) return;
  localToWorld = Compose(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (above) {
    localToWorld = above->localToWorld * localToWorld;
    worldRotation = above->worldRotation * localRotation;
    posedAtParentPoses = above->poses;
  }
  posedAtMoves = moves;
  ++poses;
}

void SceneObject::MarkMoved() {
  ++moves;
  // Objects are moved on one thread at a time, so a plain increment serves, where an atomic one would hold every move
  // until the stores before it had reached the memory.
  movesAnywhere.store(movesAnywhere.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  // Both counts change before the hearers are told, so that an OnMoved which reads the pose gets
  // the new one.
  TellMoved();
  if (hearersBeneath) TellBeneath();
}

void SceneObject::TellBeneath() {
  // Cleared, then rebuilt from the children once each has been told: TellMoved may just have
  // dropped the last hearer, and the next move can then skip this subtree.
  hearersBeneath = false;
  for (SceneObject* child : children) {
    child->TellMoved();
    if (child->hearersBeneath) child->TellBeneath();
    hearersBeneath = hearersBeneath || child->hearersBeneath || !child->hearers.empty();
  }
}

// Stops at the first ancestor already marked, which relies on everything above a marked object
// being marked too.
void SceneObject::NoteHearer() {
  for (SceneObject* object = this; object->parent && !object->parent->hearersBeneath; object = object->parent)
    object->parent->hearersBeneath = true;
}

void SceneObject::TellMoved() const {
  for (size_t index = 0; index < hearers.size();) {
    Component* component = hearers[index];
    component->OnMoved();
    if (component->hearsMoves) {
      ++index;
    } else {
      hearers.erase(hearers.begin() + static_cast<ptrdiff_t>(index));
    }
  }
}

bool SceneObject::Visit(Search search, const std::function<bool(SceneObject&)>& visit) const {
  if (!visit(const_cast<SceneObject&>(*this))) return false;
  return std::ranges::all_of(children, [&](const SceneObject* child) {
    // A skipped inactive child counts as true, so the walk goes on to its siblings, while false
    // from the visitor ends all of it. The starting object is visited even when inactive.
    return (search == Search::ActiveOnly && !child->activeSelf) || child->Visit(search, visit);
  });
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = World::Current().AddComponent(*this, std::move(component));
  World::Current().Awaken({&attached});
  return attached;
}

SceneObject& Instantiate(const SceneObject& source, const Placement& placement) {
  CloneMap clones;
  return World::Current().Clone(source, placement, clones);
}

Component& InstantiateOwnerOf(const Component& source, const Placement& placement) {
  CloneMap clones;
  World::Current().Clone(source.GetObject(), placement, clones);
  // The map leads from each source to its copy, which picks the right component even if the object
  // has several of one type.
  return static_cast<Component&>(*clones.at(&source));
}

void Destroy(Ref<SceneObject> object) {
  if (object) World::Current().Doom(*object);
}

void Destroy(Ref<Component> component) {
  if (component) World::Current().Doom(*component);
}

void DestroyImmediate(Ref<SceneObject> object) {
  if (object) World::Current().DestroyNow(*object);
}

void DestroyImmediate(Ref<Component> component) {
  if (component) World::Current().DestroyNow(*component);
}

}  // namespace varnokast
