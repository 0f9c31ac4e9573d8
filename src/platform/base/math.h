#pragma once

// Y is up, X right and Z forward (left-handed). Lengths are metres and angles degrees.

#define GLM_FORCE_CTOR_INIT
#define GLM_FORCE_LEFT_HANDED

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <limits>
#include <utility>

namespace varnokast {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;  ///< starts as no rotation
using Mat4 = glm::mat4;  ///< starts as the identity

inline constexpr float kPi = 3.14159265f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Numbers

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float progress) {
  return from + (to - from) * progress;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float progress) {
  return LerpUnclamped(from, to, Clamp01(progress));
}

/// How far `value` lies from `from` towards `to`, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float step) { return from + std::clamp(to - from, -step, step); }

/// The remainder that is never negative.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// Drops the fraction. Values out of range stop at its ends and NaN gives 0, so any float is safe to convert.
constexpr int TruncateToInt(float value) {
  if (value != value) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }

/// Narrows by keeping the low bits.
template <std::integral T>
constexpr T Wrap(int64_t value) {
  return static_cast<T>(value);
}

/// Narrows by stopping at the ends of T's range.
template <std::integral T>
constexpr T Saturate(int64_t value) {
  return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Vectors

template <int N>
using VecN = glm::vec<N, float>;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

template <int N>
float LengthSquared(VecN<N> vector) {
  return Dot(vector, vector);
}

template <int N>
float Length(VecN<N> vector) {
  return std::sqrt(LengthSquared(vector));
}

template <int N>
float Distance(VecN<N> a, VecN<N> b) {
  return Length(a - b);
}

/// The zero vector stands for "no point" in many rules; anything shorter than 0.00001 counts as it.
template <int N>
bool IsZero(VecN<N> vector) {
  return LengthSquared(vector) < 1e-10f;
}

template <int N>
bool IsFinite(VecN<N> vector) {
  for (int axis = 0; axis < N; ++axis) {
    if (!std::isfinite(vector[axis])) return false;
  }
  return true;
}

/// The unit vector, or zero for a vector too short to have a direction.
template <int N>
VecN<N> Normalized(VecN<N> vector) {
  return IsZero(vector) ? VecN<N>(0) : vector / Length(vector);
}

template <int N>
VecN<N> MoveTowards(VecN<N> from, VecN<N> to, float step) {
  const float distance = Distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

inline Vec2 XZ(Vec3 point) { return {point.x, point.z}; }
inline Vec3 FromXZ(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
inline float DistanceXZ(Vec3 a, Vec3 b) { return Distance(XZ(a), XZ(b)); }

// Rotations

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
/// The rotation that points Z along `forward`; none for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Inverse(Quat rotation);
/// Along the shorter arc, with `progress` clamped.
Quat Slerp(Quat from, Quat to, float progress);

// Matrices

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

/// The top three rows of a matrix that only scales, turns and moves, whose last row is always 0, 0, 0, 1: the form in
/// which the shaders take placements and joints.
using AffineRows = std::array<Vec4, 3>;

inline AffineRows RowsOf(const Mat4& m) {
  return {Vec4(m[0].x, m[1].x, m[2].x, m[3].x), Vec4(m[0].y, m[1].y, m[2].y, m[3].y),
          Vec4(m[0].z, m[1].z, m[2].z, m[3].z)};
}
inline Mat4 MatrixOf(const AffineRows& rows) {
  const auto& [x, y, z] = rows;
  return {Vec4(x[0], y[0], z[0], 0), Vec4(x[1], y[1], z[1], 0), Vec4(x[2], y[2], z[2], 0), Vec4(x[3], y[3], z[3], 1)};
}

}  // namespace varnokast
