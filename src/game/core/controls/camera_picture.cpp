#include "game/core/controls/camera_picture.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void CameraPicture::OnEnable() {
  if (!Graphics::Find()) return;
  if (!camera->target) camera->target = std::make_shared<RenderTarget>(pixels);
  camera->SetEnabled(true);
  GetComponent<UiImage>()->sprite = Sprite::OfTexture(camera->target);
}

void CameraPicture::OnDisable() {
  if (!camera) return;
  // Another picture of the same camera may be shown already, as one panel closes while the next opens.
  const auto others = FindAllByType<CameraPicture>();
  const bool stillShown = std::ranges::any_of(others, [&](const Ref<CameraPicture>& other) {
    return other.Get() != this && other->camera == camera && other->IsActiveAndEnabled();
  });
  if (!stillShown) camera->SetEnabled(false);
}

}  // namespace varnokast
