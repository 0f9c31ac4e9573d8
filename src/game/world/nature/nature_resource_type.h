#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/describe.h"

namespace varnokast {

/// What stands in a cell of the resource grid or of the decoration grid. The values travel on the wire, and the tiles
/// of a river or a rock border are found by adding to its first value.
// clang-format off
enum class NatureResourceType : uint8_t {
  None = 0,
  Gold = 7,
  Food = 8,
  Grass1 = 9, Grass2, Grass3, Grass4, Grass5, Grass6, Grass7, Grass8,
  TaigaRiverCorner1 = 17, TaigaRiverCorner2, TaigaRiverCorner3, TaigaRiverCorner4,
  TaigaRiverLateral1 = 21, TaigaRiverLateral2, TaigaRiverLateral3, TaigaRiverLateral4,
  TaigaRiverCenter1 = 25, TaigaRiverCenter2, TaigaRiverCenter3, TaigaRiverCenter4,
  Flower1 = 29, Flower2, Flower3, Flower4, Flower5, Flower6, Flower7, Flower8, Flower9, Flower10,
  RockWall1 = 39, RockWall2, RockWall3, RockWall4, RockWall5, RockWall6, RockWall7, RockWall8,
  RockBorderLateral1 = 47, RockBorderLateral2, RockBorderLateral3, RockBorderLateral4,
  RockBorderCorner1 = 51, RockBorderCorner2, RockBorderCorner3, RockBorderCorner4,
  RockFloor1 = 55, RockFloor2, RockFloor3, RockFloor4, RockFloor5, RockFloor6, RockFloor7,
  FloorEmpty = 62,
  DesertRiverCorner1 = 63, DesertRiverCorner2, DesertRiverCorner3, DesertRiverCorner4,
  DesertRiverLateral1 = 67, DesertRiverLateral2, DesertRiverLateral3, DesertRiverLateral4,
  DesertRiverCenter1 = 71, DesertRiverCenter2, DesertRiverCenter3, DesertRiverCenter4,
  SwampRiverCorner1 = 75, SwampRiverCorner2, SwampRiverCorner3, SwampRiverCorner4,
  SwampRiverLateral1 = 79, SwampRiverLateral2, SwampRiverLateral3, SwampRiverLateral4,
  SwampRiverCenter1 = 83, SwampRiverCenter2, SwampRiverCenter3, SwampRiverCenter4,
  WoodTaiga1 = 100, WoodTaiga2, WoodTaiga3, WoodTaiga4, WoodTaiga5, WoodTaiga6,
  WoodDesert1 = 106, WoodDesert2, WoodDesert3, WoodDesert4, WoodDesert5,
  WoodSwamp1 = 111, WoodSwamp2, WoodSwamp3, WoodSwamp4, WoodSwamp5,
  GrassRare1 = 120, GrassRare2, GrassRare3,
  Moss1 = 123, Moss2, Moss3,
  PalmBush1 = 126, PalmBush2, PalmBush3,
  GrassSand1 = 129, GrassSand2, GrassSand3,
  GrassExtra1 = 132, GrassExtra2, GrassExtra3,
  GrassDeath1 = 135, GrassDeath2, GrassDeath3,
  GrassSwamp1 = 138, GrassSwamp2, GrassSwamp3,
  PlantSpiny1 = 141, PlantSpiny2, PlantSpiny3,
  Cactus1 = 144, Cactus2, Cactus3, Cactus4, Cactus5,
  RockDustBorderLateral1 = 150, RockDustBorderLateral2, RockDustBorderLateral3, RockDustBorderLateral4,
  RockDustBorderCorner1 = 154, RockDustBorderCorner2, RockDustBorderCorner3, RockDustBorderCorner4,
};
// clang-format on
DESCRIBE_ENUM(NatureResourceType, None, Gold, Food, Grass1, Grass2, Grass3, Grass4, Grass5, Grass6, Grass7, Grass8,
              TaigaRiverCorner1, TaigaRiverCorner2, TaigaRiverCorner3, TaigaRiverCorner4, TaigaRiverLateral1,
              TaigaRiverLateral2, TaigaRiverLateral3, TaigaRiverLateral4, TaigaRiverCenter1, TaigaRiverCenter2,
              TaigaRiverCenter3, TaigaRiverCenter4, Flower1, Flower2, Flower3, Flower4, Flower5, Flower6, Flower7,
              Flower8, Flower9, Flower10, RockWall1, RockWall2, RockWall3, RockWall4, RockWall5, RockWall6, RockWall7,
              RockWall8, RockBorderLateral1, RockBorderLateral2, RockBorderLateral3, RockBorderLateral4,
              RockBorderCorner1, RockBorderCorner2, RockBorderCorner3, RockBorderCorner4, RockFloor1, RockFloor2,
              RockFloor3, RockFloor4, RockFloor5, RockFloor6, RockFloor7, FloorEmpty, DesertRiverCorner1,
              DesertRiverCorner2, DesertRiverCorner3, DesertRiverCorner4, DesertRiverLateral1, DesertRiverLateral2,
              DesertRiverLateral3, DesertRiverLateral4, DesertRiverCenter1, DesertRiverCenter2, DesertRiverCenter3,
              DesertRiverCenter4, SwampRiverCorner1, SwampRiverCorner2, SwampRiverCorner3, SwampRiverCorner4,
              SwampRiverLateral1, SwampRiverLateral2, SwampRiverLateral3, SwampRiverLateral4, SwampRiverCenter1,
              SwampRiverCenter2, SwampRiverCenter3, SwampRiverCenter4, WoodTaiga1, WoodTaiga2, WoodTaiga3, WoodTaiga4,
              WoodTaiga5, WoodTaiga6, WoodDesert1, WoodDesert2, WoodDesert3, WoodDesert4, WoodDesert5, WoodSwamp1,
              WoodSwamp2, WoodSwamp3, WoodSwamp4, WoodSwamp5, GrassRare1, GrassRare2, GrassRare3, Moss1, Moss2, Moss3,
              PalmBush1, PalmBush2, PalmBush3, GrassSand1, GrassSand2, GrassSand3, GrassExtra1, GrassExtra2,
              GrassExtra3, GrassDeath1, GrassDeath2, GrassDeath3, GrassSwamp1, GrassSwamp2, GrassSwamp3, PlantSpiny1,
              PlantSpiny2, PlantSpiny3, Cactus1, Cactus2, Cactus3, Cactus4, Cactus5, RockDustBorderLateral1,
              RockDustBorderLateral2, RockDustBorderLateral3, RockDustBorderLateral4, RockDustBorderCorner1,
              RockDustBorderCorner2, RockDustBorderCorner3, RockDustBorderCorner4)

enum class NatureBiomeType : uint8_t { Taiga, Desert, Swamp };
DESCRIBE_ENUM(NatureBiomeType, Taiga, Desert, Swamp)

/// Reaches past the trees, up to and including `GrassRare1`.
constexpr bool GetIfNatureResourceTypeIsWood(NatureResourceType type) {
  return type >= NatureResourceType::WoodTaiga1 && type <= NatureResourceType::GrassRare1;
}
constexpr bool GetIfNatureResourceTypeIsGold(NatureResourceType type) { return type == NatureResourceType::Gold; }
constexpr bool GetIfNatureResourceTypeIsFood(NatureResourceType type) { return type == NatureResourceType::Food; }

/// Whether the type belongs in the resource grid. Every other type but `None` is a decoration.
constexpr bool IsResource(NatureResourceType type) {
  return GetIfNatureResourceTypeIsWood(type) || GetIfNatureResourceTypeIsGold(type) ||
         GetIfNatureResourceTypeIsFood(type);
}

/// Whether a cell that holds `value` answers a request for `requested`: any wood answers a request for any tree.
constexpr bool CheckIfTwoNatureResourceTypeAreTheSame(NatureResourceType requested, NatureResourceType value) {
  if (GetIfNatureResourceTypeIsFood(requested) || GetIfNatureResourceTypeIsGold(requested)) return value == requested;
  return requested != NatureResourceType::GrassRare1 && GetIfNatureResourceTypeIsWood(requested) &&
         GetIfNatureResourceTypeIsWood(value);
}

/// A random tree of the same biome; any other type comes back as it is.
NatureResourceType GetRandomVariationNatureResourceType(NatureResourceType type);

/// The tag of the object that a resource becomes once it is worked; empty for what is no resource.
std::string_view TagOfResource(NatureResourceType type);
/// What the tag of a resource's object stands for: any tree reads as `WoodTaiga1`, and another tag as `None`.
NatureResourceType ResourceOfTag(std::string_view tag);

}  // namespace varnokast
