#pragma once

#include "game/world/nature/nature_resource_type.h"
#include "platform/scene/asset.h"

namespace varnokast {

class Model;

/// How a cell's neighbours choose its tile: rock borders face `FloorEmpty`, rivers face away from their own cells.
enum class FillType { None, OutsideBorder, InsideBorder };
DESCRIBE_ENUM(FillType, None, OutsideBorder, InsideBorder)

enum class RotationRandomType { None, Free, OnlyIn4Directions };
DESCRIBE_ENUM(RotationRandomType, None, Free, OnlyIn4Directions)

struct WrapperMeshNatureResourceType {
  NatureResourceType natureResourceType = NatureResourceType::None;
  Ref<Model> meshNatureResourceType;  ///< empty for a type that is not drawn

  RECORD(WrapperMeshNatureResourceType, (natureResourceType, meshNatureResourceType))
};

/// The properties that a group of nature types share, usually the variants of one kind.
class SOWrapperNatureResourceTypeToDraw : public Asset {
 public:
  FillType fillType = FillType::None;
  RotationRandomType rotationRandomType = RotationRandomType::None;
  float minScaleRandom = 1;
  float maxScaleRandom = 1;

  bool canHaveResourcesAbove = true;
  bool canBeCleared = true;  ///< from under a placed building
  bool isObstacle = false;

  bool canDrawInMiniMap = false;
  Color colorResourceMiniMap;
  bool drawShadow = false;
  float shadowScale = 1;
  bool drawErosion = false;
  Color colorErosion;
  float minTextureErosionScale = 1;
  float maxTextureErosionScale = 1;

  std::vector<WrapperMeshNatureResourceType> arrayWrapperMeshNatureResourceType;

  AUTHORED(SOWrapperNatureResourceTypeToDraw, Asset,
           (fillType, rotationRandomType, minScaleRandom, maxScaleRandom, canHaveResourcesAbove, canBeCleared,
            isObstacle, canDrawInMiniMap, colorResourceMiniMap, drawShadow, shadowScale, drawErosion, colorErosion,
            minTextureErosionScale, maxTextureErosionScale, arrayWrapperMeshNatureResourceType))
};

}  // namespace varnokast
