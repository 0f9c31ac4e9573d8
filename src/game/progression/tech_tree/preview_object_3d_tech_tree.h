#pragma once

#include "platform/scene/component.h"
#include "platform/ui/ui_color.h"

namespace varnokast {

class Material;
class SOBuildingCreateCost;
class SOUnitCreateCost;
class UiImage;

/// The model of the item that the tree describes, standing where only its own camera sees it, which glides to the
/// viewpoint that the item's asset gives. A blocked item shows dark, as does its picture.
class PreviewObject3DTechTree : public Component {
 public:
  static inline Published<PreviewObject3DTechTree> Instance;

  std::vector<Ref<UiImage>> arrayRawImagesPreview3D;  ///< that show the camera's picture
  /// Laid over those pictures while the item is blocked; they show as they are otherwise.
  UiColor materialTechTreePreview3DBlockedUI;
  Ref<SceneObject> transformContainerToCreatePreview;
  Ref<SceneObject> transformCamera;
  Ref<Material> materialTechTreePreview3DBlocked;  ///< of the model's renderers while blocked
  float velocityCameraFocus = 2;  ///< the share of the way that the camera closes, a second

  /// Shows that generation of the unit.
  void SetupUnitPreview(const SOUnitCreateCost& cost, int generation, bool blocked);
  void SetupBuildingPreview(const SOBuildingCreateCost& cost, bool blocked);
  /// The model shown, if any.
  const Ref<SceneObject>& Shown() const { return shown; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  /// Makes room for the next model.
  void RemoveShown();
  void SetBlocked(SceneObject& copy, bool blocked);

  Vec3 previewObjectPosition;  ///< what the camera looks at
  Vec3 positionCameraToPreview;  ///< from there, as the shown asset gives it
  Ref<SceneObject> shown;

  AUTHORED(PreviewObject3DTechTree, Component,
           (arrayRawImagesPreview3D, materialTechTreePreview3DBlockedUI, transformContainerToCreatePreview,
            transformCamera, materialTechTreePreview3DBlocked, velocityCameraFocus))
};

}  // namespace varnokast
