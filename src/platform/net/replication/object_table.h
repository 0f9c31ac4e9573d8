#pragma once

#include <map>

#include "platform/net/network_object.h"
#include "platform/net/replication/protocol.h"

namespace varnokast::net {

/// Names an object of a scene alike on every peer.
struct SceneKey {
  std::string scene;
  int32_t index = 0;

  static SceneKey Of(const SceneObject& object);
  /// Empty unless the scene is loaded and has a networked object there.
  Ref<NetworkObject> Find() const;

  RECORD(SceneKey, (scene, index))
};

/// The objects that are spawned in a runtime. The two sides of a host share it.
class ObjectTable {
 public:
  void Add(NetworkObject& object) { objects[object.id] = object; }
  void Remove(const NetworkObject& object) { objects.erase(object.id); }

  /// Null when there is none.
  NetworkObject* Find(ObjectId id) const;
  /// The order in which to stop them, since a newer object may lean on an older one.
  std::vector<Ref<NetworkObject>> NewestFirst() const;

  /// Stops every object. Copies of templates are destroyed; scene objects stay, unspawned.
  void TearDown();

 private:
  std::map<ObjectId, Ref<NetworkObject>> objects;
};

}  // namespace varnokast::net
