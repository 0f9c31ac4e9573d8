/*
 * Fills, edits and reads pixels in memory and writes them out as a PNG file.
 */
#include "platform/render/image.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace varnokast {

Image Image::Filled(Vec2i size, Color color) {
  // Widening before the multiplication keeps the byte count of a large image from overflowing an
  // int.
  Image image{size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
  for (int index = 0; index < size.x * size.y; ++index) image.Set({index % size.x, index / size.x}, color);
  return image;
}

void Image::Set(Vec2i pixel, Color color) {
  if (pixel != glm::clamp(pixel, Vec2i(0), size - 1)) return;
  // Four bytes a pixel, row by row: in an image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) *
  // 4 = 36.
  uint8_t* bytes = &rgba[(static_cast<size_t>(pixel.y) * size.x + pixel.x) * 4];
  // Channels beyond 0 to 1 are clamped, so 2.0 is stored as 255 instead of wrapping.
  for (const float channel : {color.r, color.g, color.b, color.a}) *bytes++ = RoundToInt(Clamp01(channel) * 255);
}

Color Image::At(Vec2i pixel) const {
  if (pixel != glm::clamp(pixel, Vec2i(0), size - 1)) throw std::out_of_range("the pixel lies outside the image");
  const uint8_t* bytes = &rgba[(static_cast<size_t>(pixel.y) * size.x + pixel.x) * 4];
  return Color{1.0f * bytes[0], 1.0f * bytes[1], 1.0f * bytes[2], 1.0f * bytes[3]} * (1.0f / 255);
}

void Image::SavePng(const std::string& path) const {
  std::vector<uint8_t> topFirst;
  // PNG wants the top row first, so rows are walked backwards. Alpha is dropped: three bytes of
  // each four are copied.
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x) {
      const auto pixel = rgba.begin() + (static_cast<ptrdiff_t>(y) * size.x + x) * 4;
      topFirst.insert(topFirst.end(), pixel, pixel + 3);
    }
  }
  if (!stbi_write_png(path.c_str(), size.x, size.y, 3, topFirst.data(), size.x * 3))
    throw std::runtime_error("cannot write " + path);
}

}  // namespace varnokast
