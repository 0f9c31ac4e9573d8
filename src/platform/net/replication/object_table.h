#pragma once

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
  void Add(NetworkObject& object);
  void Remove(const NetworkObject& object);

  /// Null when there is none.
  NetworkObject* Find(ObjectId id) const;
  /// Starts fetching what leads to that object, for a Find that comes soon.
  void Prefetch(ObjectId id) const;
  /// The order in which to stop them, since a newer object may lean on an older one.
  std::vector<Ref<NetworkObject>> NewestFirst() const;

  /// Stops every object. Copies of templates are destroyed; scene objects stay, unspawned.
  void TearDown();

 private:
  /// Where that id is, or would go.
  size_t PlaceOf(ObjectId id) const;

  /// In the order of their ids, apart from the objects, so that a batch's hundreds of lookups search a short run of
  /// memory rather than chasing a tree's nodes over the heap.
  std::vector<ObjectId> ids;
  std::vector<Ref<NetworkObject>> objects;
};

}  // namespace varnokast::net
