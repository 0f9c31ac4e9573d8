#pragma once

#include "platform/render/graphics.h"
#include "support/rig.h"

namespace varnokast {

/// Gives the current runtime offscreen graphics, which draw only when a picture is taken.
Graphics& AddGraphics(Vec2i size = {1280, 720});

/// Steps until the current runtime has drawn a frame. With VARNOKAST_SCREENSHOTS set to a folder, a picture with a name
/// is also saved there.
Image Screenshot(Rig& rig, const std::string& name = "");

/// The share of the pixels of an area, by default the whole picture, whose colour passes the test.
float ShareOf(const Image& image, const std::function<bool(Color)>& test, std::optional<Rect> area = {});

inline bool IsReddish(Color color) { return color.r > 0.3f && color.r > 2 * std::max(color.g, color.b); }
inline bool IsGreenish(Color color) { return color.g > 0.3f && color.g > 2 * std::max(color.r, color.b); }

}  // namespace varnokast
