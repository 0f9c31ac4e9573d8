/*
 * Samples noise at world positions, shifted by offsets that OnUpdate moves on with time, and
 * derives surface normals from neighbouring samples.
 */
#include "game/core/perlin_noise.h"

namespace varnokast {

void PerlinNoise::OnUpdate() {
  valueXOffset += animationValueXOffsetSpeed * Time::Delta();
  valueZOffset += animationValueZOffsetSpeed * Time::Delta();
}

float PerlinNoise::EvaluatePerlinNoise(float x, float z, bool transformFromLocalToWorld) const {
  const Vec3 point = transformFromLocalToWorld ? GetObject().ToWorld({x, 0, z}) : Position() + Vec3(x, 0, z);
  // Resolution divides the position, so it must not be 0; at 4, a world x of 6 is sampled at 1.5.
  return Noise(point.x / resolution + valueXOffset, point.z / resolution + valueZOffset) * boundsPerlinNoise.Size().y;
}

Vec3 PerlinNoise::EvaluateNormalPerlinNoise(float x, float z, bool transformFromLocalToWorld) const {
  constexpr float kStep = 0.005f;
  const float here = EvaluatePerlinNoise(x, z, transformFromLocalToWorld);
  const float riseX = EvaluatePerlinNoise(x + kStep, z, transformFromLocalToWorld) - here;
  const float riseZ = EvaluatePerlinNoise(x, z + kStep, transformFromLocalToWorld) - here;
  // The slopes along x and z, negated, lean the normal away from the rise. Level ground gives (0,
  // 1, 0).
  return Normalized(Vec3(-riseX / kStep, 1, -riseZ / kStep));
}

}  // namespace varnokast
