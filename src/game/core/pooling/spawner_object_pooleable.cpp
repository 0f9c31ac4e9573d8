/*
 * Asks the Pool for one member at a time, each at a newly drawn point, and waits after every
 * request.
 */
#include "game/core/pooling/spawner_object_pooleable.h"

#include "game/core/pooling/pool.h"

namespace varnokast {

Sequence SpawnerObjectPooleable::CouSpawn() {
  // Counts requests, including any that the Pool answers with nothing.
  for (int64_t made = 0; maxQuantityObjectsCanBeSpawned <= 0 || made < maxQuantityObjectsCanBeSpawned; ++made) {
    Pool::Instance->InstantiateGameObjectPooleable(prefabObjectPooleable, randomPointForSpawnIn->GetRamdomPoint());
    co_await Seconds(intervalForSpawnEachObjectInSeconds);
  }
}

}  // namespace varnokast
