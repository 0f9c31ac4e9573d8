#pragma once

#include "platform/render/image.h"
#include "platform/scene/component.h"

namespace varnokast {

class Camera;
class Texture;
class UiImage;

/// Fills the minimap's three layers: the map's record, the fog, and the marks that the minimap's camera sees.
class CreateMiniMapInBattle : public Component {
 public:
  static inline Published<CreateMiniMapInBattle> Instance;

  Ref<UiImage> rawImageMiniMap;
  Ref<UiImage> rawImageFog;
  Ref<UiImage> rawImageMarks;
  Ref<Camera> cameraRenderMiniMap;

  /// An emptied cell is repainted only once the player sees it, so the minimap gives nothing away.
  void CleanMiniMap(Vec2i cell) { listPixelPositionToClean.push_back(cell); }
  const Image& Picture() const { return picture; }

 private:
  void OnCreate() override;
  void OnEnable() override { StartSequence(CouKeepPicture()); }
  Sequence CouKeepPicture();

  Image picture;
  std::shared_ptr<Texture> texture2DMiniMap;
  std::vector<Vec2i> listPixelPositionToClean;

  AUTHORED(CreateMiniMapInBattle, Component, (rawImageMiniMap, rawImageFog, rawImageMarks, cameraRenderMiniMap))
};

}  // namespace varnokast
