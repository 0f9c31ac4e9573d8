#pragma once

#include "game/core/pooling/random_point.h"

namespace varnokast {

/// Takes a member from the Pool at intervals, the first at its start.
class SpawnerObjectPooleable : public Component {
 public:
  Ref<SceneObject> prefabObjectPooleable;
  float intervalForSpawnEachObjectInSeconds = 1;
  int maxQuantityObjectsCanBeSpawned = 0;  ///< 0 or less for no limit
  Ref<RandomPoint> randomPointForSpawnIn;

 private:
  void OnStart() override { StartSequence(CouSpawn()); }
  Sequence CouSpawn();

  AUTHORED(SpawnerObjectPooleable, Component,
           (prefabObjectPooleable, intervalForSpawnEachObjectInSeconds, maxQuantityObjectsCanBeSpawned,
            randomPointForSpawnIn))
};

}  // namespace varnokast
