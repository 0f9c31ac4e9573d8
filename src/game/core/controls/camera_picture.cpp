#include "game/core/controls/camera_picture.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void CameraPicture::OnEnable() {
  if (!Graphics::Find()) return;
  if (!camera->target) camera->target = std::make_shared<RenderTarget>(pixels);
  camera->SetEnabled(true);
  GetComponent<UiImage>()->sprite = Sprite::OfTexture(camera->target);
}

void CameraPicture::OnDisable() {
  if (camera) camera->SetEnabled(false);
}

}  // namespace varnokast
