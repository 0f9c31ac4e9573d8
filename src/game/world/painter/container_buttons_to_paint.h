/*
 * Declares the singleton that shows the painter's buttons for whichever category was opened last.
 * The two `Fill` overloads are told apart by the category's type, and `FillBiomeTypes` builds two
 * sorts of button from a single category. All of them work on the same container.
 */
#pragma once

#include "game/core/singleton.h"

namespace varnokast {

class ButtonBiomeType;
class ButtonBrushToPaintTerrainLayer;
class ButtonBuildingTypeToPaint;
class ButtonNatureResourceTypeToPaint;
class SOBiomeTypeCategory;
class SOBuildingPainterCategory;
class SONaturePainterCategory;

/// The painter's palette. Each fill replaces its buttons, and with them the brush's types.
class ContainerButtonsToPaint : public Singleton<ContainerButtonsToPaint> {
 public:
  void FillBiomeTypes(const SOBiomeTypeCategory& category);
  void Fill(const SONaturePainterCategory& category);
  void Fill(const SOBuildingPainterCategory& category);

 private:
  // Starts without buttons and without a selection, whatever children the container had.
  void OnCreate() override { Clear(); }
  void Clear();

  // Parent of the buttons. `Clear` destroys its children without looking at them, so keep nothing
  // else under it.
  Ref<SceneObject> transformContainerButtonsToPaint;
  Ref<ButtonBiomeType> prefabButtonBiomeType;
  Ref<ButtonBrushToPaintTerrainLayer> prefabButtonBrushToPaintTerrainLayer;
  Ref<ButtonNatureResourceTypeToPaint> prefabButtonNatureResourceTypeToPaint;
  Ref<ButtonBuildingTypeToPaint> prefabButtonBuildingTypeToPaint;

  AUTHORED(ContainerButtonsToPaint, Singleton,
           (transformContainerButtonsToPaint, prefabButtonBiomeType, prefabButtonBrushToPaintTerrainLayer,
            prefabButtonNatureResourceTypeToPaint, prefabButtonBuildingTypeToPaint))
};

}  // namespace varnokast
