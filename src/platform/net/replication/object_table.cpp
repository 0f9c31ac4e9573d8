#include "platform/net/replication/object_table.h"

#include "platform/scene/scenes.h"

namespace varnokast::net {

SceneKey SceneKey::Of(const SceneObject& object) { return {object.GetScene()->Name(), object.IndexInScene()}; }

Ref<NetworkObject> SceneKey::Find() const {
  const Ref<Scene> loaded = Scenes().Find(scene);
  if (!loaded || index == 0) return {};
  Ref<NetworkObject> found;
  loaded->Root().Visit(Search::WithInactive, [&](const SceneObject& object) {
    if (object.IndexInScene() == index) found = object.GetComponent<NetworkObject>();
    return !found;
  });
  return found;
}

NetworkObject* ObjectTable::Find(ObjectId id) const {
  const auto found = objects.find(id);
  return found == objects.end() ? nullptr : found->second.Get();
}

std::vector<Ref<NetworkObject>> ObjectTable::NewestFirst() const {
  std::vector<Ref<NetworkObject>> all;
  for (auto entry = objects.rbegin(); entry != objects.rend(); ++entry) all.push_back(entry->second);
  return all;
}

void ObjectTable::TearDown() {
  for (const Ref<NetworkObject>& entry : NewestFirst()) {
    NetworkObject* object = entry.Get();
    if (!object || !object->IsRunning()) continue;
    object->tearingDown = true;
    object->Leave();
    if (!object->IsSceneObject()) Destroy(object->GetObject());
  }
}

}  // namespace varnokast::net
