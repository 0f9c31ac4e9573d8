#pragma once

#include "game/core/persistent.h"
#include "game/world/map/so_nature_map_data.h"

namespace varnokast {

/// Numbers the maps. The ids travel on the wire, so every peer must list the same maps in the same order.
class DictionarySoNatureMapData : public Persistent<DictionarySoNatureMapData> {
 public:
  using Maps = std::vector<Ref<SONatureMapData>>;

  Maps arraySoNatureMapFor2Players;
  Maps arraySoNatureMapFor3Players;
  Maps arraySoNatureMapFor4Players;
  Maps arraySoNatureMapBattleRoyal;
  Maps arraySoNatureMapTesting;

  /// Empty for an id that no map has.
  Ref<SONatureMapData> GetSoNatureMapFromId(uint16_t id) const;

  uint16_t GetRandomMapFor2Players() const { return RandomIdOf(arraySoNatureMapFor2Players); }
  uint16_t GetRandomMapFor3Players() const { return RandomIdOf(arraySoNatureMapFor3Players); }
  uint16_t GetRandomMapFor4Players() const { return RandomIdOf(arraySoNatureMapFor4Players); }
  uint16_t GetRandomMapBattleRoyal() const { return RandomIdOf(arraySoNatureMapBattleRoyal); }
  uint16_t GetRandomMapTesting() const { return RandomIdOf(arraySoNatureMapTesting); }

 private:
  void OnKept() override { SetupSoNatureMapDataIds(); }
  void SetupSoNatureMapDataIds();
  static uint16_t RandomIdOf(const Maps& maps);

  Maps listSoNatureMapData;

  AUTHORED(DictionarySoNatureMapData, Component,
           (arraySoNatureMapFor2Players, arraySoNatureMapFor3Players, arraySoNatureMapFor4Players,
            arraySoNatureMapBattleRoyal, arraySoNatureMapTesting))
};

}  // namespace varnokast
