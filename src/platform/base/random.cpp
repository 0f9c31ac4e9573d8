/*
 * Produces repeatable random numbers and a smooth noise field. The random draws all go through
 * `Bits`, which advances the one 64-bit state, so the order and number of calls decide what
 * follows. `Noise` touches no state: it hashes the corners of a lattice instead.
 */
#include "platform/base/random.h"

#include <bit>

namespace varnokast {
namespace {

/// The height at `offset` from a lattice corner of the slope that belongs to that corner.
float CornerSlope(uint32_t x, uint32_t y, Vec2 offset) {
  constexpr float kDiagonal = 0.70710678f;
  constexpr Vec2 kSlopes[] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                              {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
  uint32_t hash = x * 0x9E3779B1u ^ y * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  hash = (hash ^ hash >> 12) * 0x297A2D39u;
  return Dot(kSlopes[hash >> 29], offset);
}

}  // namespace

void Random::Seed(uint64_t seed) {
  // From state 0 the first step leaves just the increment, so even seed 0 does not start from
  // zero; the second step mixes the seed in.
  state = 0;
  Bits();
  state += seed;
  Bits();
}

uint32_t Random::Bits() {
  const uint64_t old = state;
  state = old * 6364136223846793005u + 1442695040888963407u;
  return std::rotr(static_cast<uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

float Random::Value() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }

int Random::Range(int min, int max) {
  // An empty range makes no draw, so it leaves the sequence where it was.
  if (max <= min) return min;
  const uint64_t span = static_cast<int64_t>(max) - min;
  // Scales 32 bits to the span: from 3 to 8 the span is 5, and bits of 0x80000000 give 2, so the
  // result is 5.
  return static_cast<int>(min + static_cast<int64_t>(Bits() * span >> 32));
}

float Random::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

Vec2 Random::InsideUnitCircle() {
  // Points in the corners of the square are thrown away, so the number of draws varies from call
  // to call.
  while (true) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (LengthSquared(point) <= 1) return point;
  }
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (LengthSquared(point) <= 1) return point;
  }
}

float Noise(float x, float y) {
  const uint32_t left = FloorToInt(x);
  const uint32_t bottom = FloorToInt(y);
  const Vec2 inside{x - std::floor(x), y - std::floor(y)};
  // The curve is flat at 0 and 1, so neighbouring cells join without a crease.
  const Vec2 blend = inside * inside * inside * (inside * (inside * 6.0f - 15.0f) + 10.0f);
  const auto row = [&](uint32_t up) {
    return LerpUnclamped(CornerSlope(left, bottom + up, inside - Vec2(0, up)),
                         CornerSlope(left + 1, bottom + up, inside - Vec2(1, up)), blend.x);
  };
  return 0.5f + 0.7071f * LerpUnclamped(row(0), row(1), blend.y);
}

}  // namespace varnokast
