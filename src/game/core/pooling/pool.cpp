/*
 * Lends out members copied from listed templates and reuses a free one before it makes another.
 * Pool maps each template to its wrapper when created, and a request goes through that map to the
 * wrapper's list. The wrappers live in the asset, not in the Pool, so OnDestroy has to empty their
 * lists for the next scene.
 */
#include "game/core/pooling/pool.h"

namespace varnokast {

Ref<Component> ObjectPoolWrapper::Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent, bool initDefault) {
  // A member may have been destroyed with the parent that it was lent to.
  std::erase(listObjectsPooleables, nullptr);
  const auto firstFree =
      std::ranges::find_if(listObjectsPooleables, [](const auto& each) { return each->Destroyed(); });
  // Only a new member heeds `initDefault`; a reused one is always handed out as taken.
  if (firstFree == listObjectsPooleables.end()) return Grow(position, rotation, parent, initDefault);
  // Copied out of the list, because observers told of the reuse may ask for another member, and
  // growing the list would invalidate the iterator.
  const Ref<IObjectPooleable> member = *firstFree;
  member->InstantiateFromPool(position, rotation, parent);
  return member.As<Component>();
}

// Grows without looking for a free member. Instantiate would hand back the one just made, and a
// quantity of 3 would not give three.
void ObjectPoolWrapper::InstantiateDefaultInit() { Grow({}, goPool->Rotation(), {}, true); }

Ref<Component> ObjectPoolWrapper::Grow(Vec3 position, Quat rotation, Ref<SceneObject> parent, bool initDefault) {
  if (!goPool->GetComponent<IObjectPooleable>()) {
    LogError("The prefab {} cant be pooled because has no IObjectPooleable implementation", goPool->name);
    return {};
  }
  const Ref<IObjectPooleable> member = varnokast::Instantiate(goPool).GetComponent<IObjectPooleable>();
  member->InstantiateFromPoolFirstTime(position, rotation, parent, initDefault);
  // Listed only after its setup, so a request that an observer makes meanwhile cannot be given
  // this same member.
  listObjectsPooleables.push_back(member);
  return member.As<Component>();
}

void SOPoolObjects::OnLoaded() {
  OrderedSet<Ref<SceneObject>> seen;
  for (const ObjectPoolWrapper& wrapper : arrayObjectPoolWrapper) {
    if (!wrapper.goPool) Fail("an entry has no goPool");
    // The map holds one wrapper for a template, so with two entries of 2 and 3 the later one would
    // receive all five members.
    if (!seen.insert(wrapper.goPool)) Fail(fmt::format("{} is listed twice", wrapper.goPool->TemplateId()));
  }
}

void Pool::OnCreate() {
  for (ObjectPoolWrapper& wrapper : soPoolObjects->arrayObjectPoolWrapper) {
    // Points into the asset's vector, which must not grow or shrink while the Pool is in use.
    dictionaryObjectPoolWrapper[wrapper.goPool] = &wrapper;
  }
}

void Pool::OnEnable() {
  // Every raise of the channel makes the full quantities again, on top of the members already
  // there.
  if (seInitDefaultObjects) seInitDefaultObjects->Subscribe({this, &Pool::InitDefaultObjects});
}

void Pool::OnStart() {
  if (!seInitDefaultObjects) InitDefaultObjects();
}

void Pool::OnDisable() {
  if (seInitDefaultObjects) seInitDefaultObjects->Unsubscribe({this, &Pool::InitDefaultObjects});
}

void Pool::OnDestroy() {
  for (ObjectPoolWrapper& wrapper : soPoolObjects->arrayObjectPoolWrapper) wrapper.CleanUp();
}

void Pool::InstantiateGameObjectPooleableDefaultInit(const Ref<SceneObject>& source) {
  if (ObjectPoolWrapper* wrapper = WrapperOf(source)) wrapper->InstantiateDefaultInit();
}

void Pool::InitDefaultObjects() {
  for (const ObjectPoolWrapper& wrapper : soPoolObjects->arrayObjectPoolWrapper) {
    for (int made = 0; made < wrapper.initPooledQuantity; ++made)
      InstantiateGameObjectPooleableDefaultInit(wrapper.goPool);
  }
}

ObjectPoolWrapper* Pool::WrapperOf(const Ref<SceneObject>& source) const {
  const auto found = dictionaryObjectPoolWrapper.find(source);
  return found == dictionaryObjectPoolWrapper.end() ? nullptr : found->second;
}

}  // namespace varnokast
