/*
 * Finds networked objects by id or by their place in a scene. The table keeps two parallel vectors
 * sorted by id, so an insertion or removal must touch the same place in both.
 */
#include "platform/net/replication/object_table.h"

#include "platform/scene/scenes.h"

namespace varnokast::net {

SceneKey SceneKey::Of(const SceneObject& object) { return {object.GetScene()->Name(), object.IndexInScene()}; }

Ref<NetworkObject> SceneKey::Find() const {
  const Ref<Scene> loaded = Scenes().Find(scene);
  if (!loaded || index == 0) return {};
  Ref<NetworkObject> found;
  // Inactive objects are searched too, because a spawn message may name one that is activated only
  // after it is found.
  loaded->Root().Visit(Search::WithInactive, [&](const SceneObject& object) {
    if (object.IndexInScene() == index) found = object.GetComponent<NetworkObject>();
    return !found;
  });
  return found;
}

// With ids 2, 5 and 9, id 5 gives 1, id 6 gives 2 and id 10 gives 3, which is past the end.
// Callers therefore check the bound before they compare.
size_t ObjectTable::PlaceOf(ObjectId id) const { return std::ranges::lower_bound(ids, id) - ids.begin(); }

void ObjectTable::Add(NetworkObject& object) {
  const size_t place = PlaceOf(object.id);
  if (place < ids.size() && ids[place] == object.id) {
    // An id that is already present has its object replaced, which keeps ids unique.
    objects[place] = object;
    return;
  }
  ids.insert(ids.begin() + static_cast<ptrdiff_t>(place), object.id);
  objects.insert(objects.begin() + static_cast<ptrdiff_t>(place), object);
}

void ObjectTable::Remove(const NetworkObject& object) {
  const size_t place = PlaceOf(object.id);
  if (place == ids.size() || ids[place] != object.id) return;
  ids.erase(ids.begin() + static_cast<ptrdiff_t>(place));
  objects.erase(objects.begin() + static_cast<ptrdiff_t>(place));
}

NetworkObject* ObjectTable::Find(ObjectId id) const {
  const size_t place = PlaceOf(id);
  return place < ids.size() && ids[place] == id ? objects[place].Get() : nullptr;
}

void ObjectTable::Prefetch(ObjectId id) const {
  const size_t place = PlaceOf(id);
  if (place < ids.size() && ids[place] == id) __builtin_prefetch(objects[place].Identity());
}

std::vector<Ref<NetworkObject>> ObjectTable::NewestFirst() const { return {objects.rbegin(), objects.rend()}; }

void ObjectTable::TearDown() {
  // The loop runs over a copy, so it stays valid if stopping an object changes the table. Each
  // entry is checked again, since stopping one object may have destroyed another.
  for (const Ref<NetworkObject>& entry : NewestFirst()) {
    NetworkObject* object = entry.Get();
    if (!object || !object->IsRunning()) continue;
    object->tearingDown = true;
    object->Leave();
    if (!object->IsSceneObject()) Destroy(object->GetObject());
  }
}

}  // namespace varnokast::net
