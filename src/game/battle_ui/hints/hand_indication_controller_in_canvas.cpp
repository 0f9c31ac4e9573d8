/*
 * Places a canvas element by a position, a fixed offset and an angle, and gives its image the
 * picture rendered by the hand's own camera, or clears and deactivates that image.
 */
#include "game/battle_ui/hints/hand_indication_controller_in_canvas.h"

#include "game/battle_ui/hints/hand_indication_controller.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

void HandIndicationControllerInCanvas::OnCreate() {
  Instance = this;
  ActivateHandIndicationInCanvas(false, {}, 0);
}

void HandIndicationControllerInCanvas::ActivateHandIndicationInCanvas(bool activate, Vec3 position, float rotationZ) {
  rectTransform->at = position + Vec3(offsetOverElement, 0);
  rectTransform->GetObject().SetLocalRotation(Euler({0, 0, rotationZ}));
  // When activating, ChangeHandIndicationToCanvas has to come first: until then there is no render
  // target to show.
  rawImageHandIndicationInCanvas->sprite =
      activate ? Sprite::OfTexture(HandIndicationController::Instance->RenderTextureHandIndicationOnCanvas())
               : Sprite();
  rawImageHandIndicationInCanvas->GetObject().SetActive(activate);
}

}  // namespace varnokast
