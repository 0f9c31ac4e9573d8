/*
 * Casts a finger's current pixel position into the world through the main camera.
 */
#include "platform/input/finger.h"

#include "platform/render/camera.h"

namespace varnokast {

Ray Finger::GetRay() const { return Camera::Main()->RayThrough(position); }

}  // namespace varnokast
