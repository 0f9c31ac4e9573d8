/*
 * Turns the description of a shape into polygons. Most forms are built as rings of corners with
 * skins of quads stretched between them, and AddFace drops whatever collapses on the way, which
 * lets the builders use one scheme for tips, sharp edges and flat ends. The order of a face's
 * corners tells which side is outside, so each step that could flip it has to restore it.
 * Roughening comes last in MakePolyhedron; Transform and CutAbove then rework the finished faces.
 */
#include "platform/model/polyhedron.h"

#include <glm/matrix.hpp>
#include <numeric>

#include "platform/base/geometry.h"
#include "platform/model/part.h"

namespace varnokast {
namespace {

using Ring = std::vector<Vec3>;

// Merges neighbouring corners that coincide and drops a face left with fewer than three corners or
// no area. A quad with one edge shrunk to a point thus becomes a triangle, and a cap of radius 0
// vanishes.
void AddFace(Polyhedron& solid, Ring corners, int band, int side) {
  corners.erase(std::unique(corners.begin(), corners.end(), [](Vec3 a, Vec3 b) { return IsZero(a - b); }),
                corners.end());
  // std::unique compares neighbours in the list only, so the last corner is checked against the
  // first here.
  if (corners.size() > 1 && IsZero(corners.front() - corners.back())) corners.pop_back();
  Polyhedron::Face face{std::move(corners), band, side};
  if (face.corners.size() >= 3 && !IsZero(face.Normal())) solid.faces.push_back(std::move(face));
}

void TurnInsideOut(Polyhedron& solid) {
  for (Polyhedron::Face& face : solid.faces) std::ranges::reverse(face.corners);
}

/// Authors may list points in either direction: the sign of the volume tells which they chose.
void Close(Polyhedron& solid) {
  // Six times the signed volume: each triangle of a face's fan spans a tetrahedron with the
  // origin. It is positive when the faces look outwards, wherever a closed solid lies.
  float volume = 0;
  for (const Polyhedron::Face& face : solid.faces) {
    for (size_t index = 2; index < face.corners.size(); ++index) {
      volume += Dot(face.corners[0], Cross(face.corners[index - 1], face.corners[index]));
    }
  }
  if (volume < 0) TurnInsideOut(solid);
  solid.closed = true;
}

// Joins corners of the same index, so upper needs at least as many as lower. A ring that repeats
// one point gives a fan of triangles.
void AddSkin(Polyhedron& solid, const Ring& lower, const Ring& upper, int band) {
  for (size_t side = 0; side < lower.size(); ++side) {
    const size_t next = (side + 1) % lower.size();
    AddFace(solid, {lower[side], lower[next], upper[next], upper[side]}, band, side);
  }
}

/// Stretches a skin over rings of equal length and caps both ends.
Polyhedron Loft(const std::vector<Ring>& rings) {
  Polyhedron solid;
  // The first cap runs backwards so that it faces away from the last one.
  AddFace(solid, Ring(rings.front().rbegin(), rings.front().rend()), 0, 0);
  for (size_t band = 0; band + 1 < rings.size(); ++band) AddSkin(solid, rings[band], rings[band + 1], band);
  // Needs two rings or more, which CheckShape ensures for a lathe and a tube. The cap shares the
  // band of the last skin, 0 when there are two rings.
  AddFace(solid, rings.back(), rings.size() - 2, 0);
  Close(solid);
  return solid;
}

/// A polygon with one flat side towards +Y, whose sides (not corners) lie at distance 1.
std::vector<Vec2> UnitPolygon(int sides) {
  std::vector<Vec2> corners;
  for (int side = 0; side < sides; ++side) {
    // Half a step back puts a side, not a corner, at the top. With 4 sides the first two corners
    // are (-1, 1) and (1, 1).
    const float angle = 2 * kPi * (side - 0.5f) / sides;
    corners.push_back(Vec2(std::sin(angle), std::cos(angle)) / std::cos(kPi / sides));
  }
  return corners;
}

// Each ring has eight corners even without a chamfer, so that Loft can pair them; those that
// coincide go in AddFace.
Polyhedron MakeBox(const Shape& shape) {
  const Vec3 size = *shape.box;
  const auto ring = [&](float height, float inset, float chamfer) {
    const float rise = size.y > 0 ? height / size.y : 0;
    // At the top of a box 2 wide with a taper of 0.5 and an inset of 0.1, half is 1 * 0.5 - 0.1 =
    // 0.4. The clamp stops a large inset from turning the ring inside out.
    const Vec2 half = glm::max(XZ(size) * 0.5f * Lerp(Vec2(1), shape.taper, rise) - inset, Vec2(0));
    const Vec2 inner = glm::max(half - chamfer, Vec2(0));
    Ring corners;
    for (const Vec2 corner :
         {Vec2(-inner.x, half.y), Vec2(inner.x, half.y), Vec2(half.x, inner.y), Vec2(half.x, -inner.y),
          Vec2(inner.x, -half.y), Vec2(-inner.x, -half.y), Vec2(-half.x, -inner.y), Vec2(-half.x, inner.y)}) {
      corners.push_back(FromXZ(corner + shape.lean * rise, height));
    }
    return corners;
  };
  if (shape.bevel == 0) return Loft({ring(0, 0, 0), ring(size.y, 0, 0)});
  // The top ring is drawn in by the bevel but has no chamfer, so each cut corner ends in a
  // triangle. A height of 1 and a bevel of 0.1 put the rings at 0, 0.9 and 1.
  return Loft({ring(0, 0, shape.bevel), ring(size.y - shape.bevel, 0, shape.bevel), ring(size.y, shape.bevel, 0)});
}

Polyhedron MakeLathe(const std::vector<Vec2>& profile, int sides, Vec3 scale = Vec3(1)) {
  std::vector<Ring> rings;
  for (const Vec2 point : profile) {
    Ring& ring = rings.emplace_back();
    for (const Vec2 corner : UnitPolygon(sides)) ring.push_back(FromXZ(corner * point.x, point.y) * scale);
  }
  return Loft(rings);
}

Polyhedron MakeBall(Vec3 size, int sides) {
  // Six sides give 3 rings, at about 39, 90 and 141 degrees from the lower pole. The tips at both
  // poles are extra points of radius 0.
  const int rings = std::max(2, sides / 2);
  std::vector<Vec2> profile{{0, -0.5f}};
  for (int ring = 0; ring < rings; ++ring) {
    const float angle = kPi * (ring + 0.75f) / (rings + 0.5f);
    profile.emplace_back(0.5f * std::sin(angle), -0.5f * std::cos(angle));
  }
  profile.emplace_back(0, 0.5f);
  return MakeLathe(profile, sides, size);
}

Polyhedron MakeTube(const std::vector<Vec4>& points, int sides) {
  std::vector<Ring> rings;
  Vec3 across;
  for (size_t index = 0; index < points.size(); ++index) {
    const Vec3 center = points[index];
    const Vec3 before = points[index > 0 ? index - 1 : 0];
    const Vec3 after = points[std::min(index + 1, points.size() - 1)];
    // The mean of the ways in and out tilts the ring halfway into the bend. At either end one
    // difference is zero and the other decides alone.
    const Vec3 along = Normalized(Normalized(center - before) + Normalized(after - center));
    // The first direction must not run nearly parallel to the tube, or too little of it would be
    // left once its share along the tube is taken off.
    if (index == 0) across = std::abs(along.x) < 0.8f ? kRight : kForward;
    // Carrying the last direction along keeps the skin from twisting at a bend.
    across = Normalized(across - along * Dot(across, along));
    Ring& ring = rings.emplace_back();
    for (const Vec2 corner : UnitPolygon(sides)) {
      ring.push_back(center + (across * corner.x + Cross(across, along) * corner.y) * points[index].w);
    }
  }
  return Loft(rings);
}

// Twice the signed area of the triangle, positive when it is anticlockwise: (0, 0), (1, 0), (0, 1)
// gives 1.
float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Splits an anticlockwise outline, which may be concave, by clipping its ears.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
  std::vector<std::array<Vec2, 3>> triangles;
  // Each cut changes the neighbours, so the search starts over. If no corner can be cut, the loop
  // ends and the rest stays unsplit.
  for (size_t tip = 0; tip < outline.size() && outline.size() >= 3;) {
    const Vec2 a = outline[(tip + outline.size() - 1) % outline.size()];
    const Vec2 b = outline[tip];
    const Vec2 c = outline[(tip + 1) % outline.size()];
    const auto inside = [&](Vec2 point) {
      // Points on an edge count as inside; those equal to a corner do not, or the ear's own
      // corners would block it.
      return point != a && point != b && point != c && Turning(a, b, point) >= 0 && Turning(b, c, point) >= 0 &&
             Turning(c, a, point) >= 0;
    };
    if (Turning(a, b, c) < 0 || std::ranges::any_of(outline, inside)) {
      ++tip;
      continue;
    }
    triangles.push_back({a, b, c});
    outline.erase(outline.begin() + tip);
    tip = 0;
  }
  return triangles;
}

Polyhedron MakePlate(const Shape& shape) {
  std::vector<Vec2> outline = shape.plate;
  float area = 0;
  for (size_t index = 2; index < outline.size(); ++index) {
    // The signed areas of the fan add up correctly for a concave outline too. Both the skin and
    // Triangulate need it anticlockwise.
    area += Turning(outline[0], outline[index - 1], outline[index]);
  }
  if (area < 0) std::ranges::reverse(outline);

  const float half = shape.depth / 2;
  const auto ring = [&](float z) {
    Ring corners;
    for (const Vec2 point : outline) corners.emplace_back(point, z);
    return corners;
  };
  Polyhedron solid;
  AddSkin(solid, ring(-half), ring(half), 1);
  if (shape.bevel > 0) {
    const Vec2 middle = std::accumulate(outline.begin(), outline.end(), Vec2()) / static_cast<float>(outline.size());
    // The far ring is one point repeated, so the quads become triangles that meet in a peak: a
    // depth of 0.2 and a bevel of 0.05 put it at z = 0.15.
    AddSkin(solid, ring(half), Ring(outline.size(), Vec3(middle, half + shape.bevel)), 0);
    AddSkin(solid, Ring(outline.size(), Vec3(middle, -half - shape.bevel)), ring(-half), 2);
  } else {
    for (const auto& [a, b, c] : Triangulate(outline)) {
      AddFace(solid, {Vec3(a, half), Vec3(b, half), Vec3(c, half)}, 0, 0);
      // The reversed order makes the back look along -Z.
      AddFace(solid, {Vec3(c, -half), Vec3(b, -half), Vec3(a, -half)}, 2, 0);
    }
  }
  solid.closed = shape.depth > 0;
  return solid;
}

Polyhedron MakePatch(Vec2 size, int sides) {
  Ring corners;
  // UnitPolygon runs clockwise seen from +Z; negating X turns it round, so that the patch faces
  // +Z.
  for (const Vec2 corner : UnitPolygon(sides)) corners.emplace_back(Vec2(-corner.x, corner.y) * size * 0.5f, 0);
  Polyhedron solid;
  AddFace(solid, corners, 0, 0);
  return solid;
}

/// Corners that coincide stray together, and each face is split because it is no longer flat.
void Roughen(Polyhedron& solid, float amount, uint32_t seed) {
  // The exchange empties the list, so AddFace can refill it while the old faces are walked.
  for (Polyhedron::Face& face : std::exchange(solid.faces, {})) {
    for (Vec3& corner : face.corners) {
      corner += Vec3(Scatter(corner, seed), Scatter(corner, seed + 1), Scatter(corner, seed + 2)) * amount;
    }
    for (size_t index = 2; index < face.corners.size(); ++index) {
      AddFace(solid, {face.corners[0], face.corners[index - 1], face.corners[index]}, face.band, face.side);
    }
  }
}

std::optional<Polyhedron::Face> RoomWithin(const Polyhedron::Face& lid) {
  constexpr float kWall = 0.3f;  ///< metres
  Bounds outline{lid.corners.front()};
  for (const Vec3 corner : lid.corners) outline.Enclose(corner);
  // Also keeps the factors below at 0.5 or more, so the room can neither shrink to nothing nor
  // flip over.
  if (std::min(outline.extents.x, outline.extents.z) < 2 * kWall) return std::nullopt;

  const Vec3 shrink{1 - kWall / outline.extents.x, 0, 1 - kWall / outline.extents.z};
  Polyhedron::Face room{.brightness = 0.5f};
  for (const Vec3 corner : lid.corners) {
    // An extent of 1.5 gives a factor of 0.8. The small lift keeps the room from fighting with the
    // lid, which stays beneath it.
    room.corners.push_back(outline.center + (corner - outline.center) * shrink + kUp * 0.006f);
  }
  return room;
}

Polyhedron MakeSmoothSolid(const Shape& shape) {
  const auto sidesOr = [&](int usual) { return shape.sides > 0 ? shape.sides : usual; };
  if (shape.box) return MakeBox(shape);
  if (shape.ball) return MakeBall(*shape.ball, sidesOr(6));
  if (shape.patch) return MakePatch(*shape.patch, sidesOr(4));
  if (!shape.lathe.empty()) return MakeLathe(shape.lathe, sidesOr(6));
  if (!shape.tube.empty()) return MakeTube(shape.tube, sidesOr(4));
  if (!shape.plate.empty()) return MakePlate(shape);
  return {};
}

}  // namespace

// Sums the cross products of the fan, so a few corners in line do no harm. AddFace relies on a
// zero result for a face without area.
Vec3 Polyhedron::Face::Normal() const {
  Vec3 sum;
  for (size_t index = 2; index < corners.size(); ++index) {
    sum += Cross(corners[index - 1] - corners[0], corners[index] - corners[0]);
  }
  return Normalized(sum * 100.0f);  // the factor keeps a face the size of an eye from counting as none
}

void Polyhedron::Transform(const Mat4& matrix) {
  for (Face& face : faces) {
    for (Vec3& corner : face.corners) corner = TransformPoint(matrix, corner);
  }
  // A mirroring matrix, such as a scale of (-1, 1, 1), has a negative determinant and reverses the
  // winding.
  if (glm::determinant(matrix) < 0) TurnInsideOut(*this);
}

void Polyhedron::CutAbove(float height) {
  bool anyBelow = false;
  std::vector<Face> rooms;
  for (Face& face : std::exchange(faces, {})) {
    // A top exactly at the height counts as pressed, so it can get a room as well.
    const bool pressedFlat = std::ranges::all_of(face.corners, [&](Vec3 corner) { return corner.y >= height; });
    // Has to be read before the corners are lowered, while walls and undersides can still be told
    // from lids.
    const bool wasLid = pressedFlat && face.Normal().y > 0.99f;
    anyBelow |= !pressedFlat;
    for (Vec3& corner : face.corners) corner.y = std::min(corner.y, height);
    // Must come before the corners are moved away below; they are already at the height of the cut
    // here.
    if (std::optional<Face> room = wasLid ? RoomWithin(face) : std::nullopt) rooms.push_back(std::move(*room));
    // Flattened faces overlap, so they share one colour.
    AddFace(*this, std::move(face.corners), pressedFlat ? 0 : face.band, pressedFlat ? 0 : face.side);
  }
  faces.insert(faces.end(), rooms.begin(), rooms.end());
  // A box from 3 to 5 cut at 2 has every face pressed, so its flat remains and any room go too.
  if (!anyBelow) faces.clear();
}

Polyhedron MakePolyhedron(const Shape& shape, uint32_t seed) {
  Polyhedron solid = MakeSmoothSolid(shape);
  // Roughen uses three seeds in a row, one for each axis; tripling keeps neighbouring seeds from
  // sharing any.
  if (shape.rough > 0) Roughen(solid, shape.rough, seed * 3);
  return solid;
}

float Scatter(Vec3 point, uint32_t seed) {
  // With a hash of 0 the origin would stay at 0 through every round.
  uint32_t hash = seed + 1;
  for (int axis = 0; axis < 3; ++axis) {
    // Rounds to steps of about 2 mm, so tiny float differences seldom pull matching corners apart.
    hash = (hash ^ static_cast<uint32_t>(RoundToInt(point[axis] * 509))) * 0x9E3779B1u;
    hash ^= hash >> 15;
  }
  // The low 16 bits, 0 to 65535, become 0 to 2 and then -1 to 1.
  return (hash & 0xFFFF) / 32767.5f - 1;
}

}  // namespace varnokast
