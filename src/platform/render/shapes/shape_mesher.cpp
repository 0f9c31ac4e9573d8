/*
 * Turns flat outlines into triangles for solid or dashed strokes, and makes the outlines of arcs
 * and rounded rectangles. Stroke copies its points into a MeasuredPath, which drops repeats and
 * records the distance to each point. A solid stroke becomes one ribbon; a dashed one becomes a
 * short ribbon with two round ends for each dash. Triangles are appended, so one list can gather
 * several strokes.
 */
#include "platform/render/shapes/shape_mesher.h"

namespace varnokast {
namespace {

constexpr int kMostDashes = 2000;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

// The end is half a hexagon, its corners at 90 and 30 degrees to either side of `outwards`, whose
// length is the radius.
void AddRoundEnd(Vec2 center, Vec2 outwards, std::vector<Vec2>& triangles) {
  const Vec2 side = LeftOf(outwards);
  const Vec2 left = center + side * 0.5f + outwards * 0.87f;
  const Vec2 right = center - side * 0.5f + outwards * 0.87f;
  triangles.insert(triangles.end(), {center + side, left, right, center + side, right, center - side});
}

/// Neighbouring segments share their mitred edge, so a translucent outline is never darker at a bend.
void AddRibbon(std::span<const Vec2> points, bool closed, float halfWidth, std::vector<Vec2>& triangles) {
  // Needs two points at least, with no equal neighbours. A closed line must end on its first point
  // again.
  const size_t segments = points.size() - 1;
  const auto direction = [&](size_t segment) { return Normalized(points[segment + 1] - points[segment]); };
  const auto mitre = [&](size_t point) {
    // On a closed line the first and last points both look across the seam and get the same mitre,
    // so the ends meet. An open line's ends are cut square.
    const Vec2 before = direction(point > 0 ? point - 1 : closed ? segments - 1 : 0);
    const Vec2 after = direction(point < segments ? point : closed ? 0 : segments - 1);
    const Vec2 middle = Normalized(before + after);
    // Dividing by the cosine of half the turn keeps the width even: a right angle gives 1.41 times
    // the half width. The floor of 0.5 limits a sharp bend's spike to twice.
    return LeftOf(middle) * (halfWidth / std::max(Dot(middle, after), 0.5f));
  };
  Vec2 from = mitre(0);
  for (size_t segment = 0; segment < segments; ++segment) {
    const Vec2 to = mitre(segment + 1);
    const Vec2 a = points[segment];
    const Vec2 b = points[segment + 1];
    triangles.insert(triangles.end(), {a + from, b + to, b - to, a + from, b - to, a - from});
    from = to;
  }
}

/// A line of points that can be addressed by the distance along it.
class MeasuredPath {
 public:
  // Repeated points are dropped because a segment of no length has no direction to normalize.
  void Append(Vec2 point) {
    if (!points.empty() && IsZero(point - points.back())) return;
    distances.push_back(points.empty() ? 0 : distances.back() + Distance(point, points.back()));
    points.push_back(point);
  }

  std::span<const Vec2> Points() const { return points; }
  float Length() const { return distances.back(); }

  // Ends may fall inside segments; the path's own points between them are kept, so a dash bends
  // with the outline. One of no length gets no ribbon, and its two round ends make a dot.
  void AddDash(float from, float to, float halfWidth, std::vector<Vec2>& triangles) {
    const size_t first = SegmentAt(from);
    const size_t last = SegmentAt(to);
    dash.assign({PointAt(first, from)});
    for (size_t point = first + 1; point <= last + 1; ++point) {
      const Vec2 next = point <= last ? points[point] : PointAt(last, to);
      if (!IsZero(next - dash.back())) dash.push_back(next);
    }
    if (dash.size() > 1) AddRibbon(dash, false, halfWidth, triangles);
    AddRoundEnd(dash.front(), -Direction(first) * halfWidth, triangles);
    AddRoundEnd(dash.back(), Direction(last) * halfWidth, triangles);
  }

 private:
  // Only the inner distances are searched, so the result is a valid segment even beyond the ends.
  // With distances 0, 2 and 5, a distance of 1 gives segment 0, while 3 and 9 give segment 1.
  size_t SegmentAt(float distance) const {
    return std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin() - 1;
  }
  Vec2 Direction(size_t segment) const { return Normalized(points[segment + 1] - points[segment]); }
  Vec2 PointAt(size_t segment, float distance) const {
    return points[segment] + Direction(segment) * (distance - distances[segment]);
  }

  std::vector<Vec2> points;
  std::vector<float> distances;
  std::vector<Vec2> dash;
};

}  // namespace

void Stroke(std::span<const Vec2> outline, bool closed, float thickness, const std::optional<Dashes>& dashes,
            std::vector<Vec2>& triangles) {
  MeasuredPath path;
  for (const Vec2 point : outline) path.Append(point);
  if (closed && !outline.empty()) path.Append(outline.front());
  // Rejects outlines whose points all coincide, and lengths that are not finite, before they reach
  // the dash count.
  if (path.Points().size() < 2 || !std::isfinite(path.Length())) return;

  const float halfWidth = thickness / 2;
  if (!dashes || dashes->length <= 0) return AddRibbon(path.Points(), closed, halfWidth, triangles);

  const float length = path.Length();
  const float wantedPeriod = dashes->length + dashes->spacing;
  // An open line has one gap fewer than dashes, so one spacing is added. For a length of 10,
  // dashes of 2 and gaps of 1, room is 11, which rounds to 4 dashes with a period of 2.75.
  const float room = closed ? length : length + dashes->spacing;
  const int count = std::clamp(RoundToInt(room / wantedPeriod), 1, kMostDashes);
  const float period = room / count;
  // The round ends add half the thickness on either side, so the straight part is shorter by the
  // whole thickness.
  const float body = std::max(period * dashes->length / wantedPeriod - thickness, 0.0f);
  const float start = Repeat(dashes->offset, 1) * period + halfWidth;

  // A second lap lets the last dash of a closed outline run over the seam in one piece.
  if (closed) {
    for (const Vec2 point : outline) path.Append(point);
  }
  // On an open line the offset pushes the dashes forward, and dash -1 fills the space this leaves
  // at the start. Dashes are cut at the line's ends below.
  for (int dash = closed ? 0 : -1; dash < count; ++dash) {
    const float from = start + dash * period;
    if (closed) {
      path.AddDash(from, from + body, halfWidth, triangles);
    } else if (from + body >= 0 && from <= length) {
      path.AddDash(std::max(from, 0.0f), std::min(from + body, length), halfWidth, triangles);
    }
  }
}

std::vector<Vec2> ArcOutline(float radius, float fromDegrees, float toDegrees) {
  // Growing with the root of the radius keeps the gap between chord and curve about even. A radius
  // of 4 gives 48 segments a circle, so a quarter arc has 12 segments and 13 points.
  const float segmentsOfCircle = std::clamp(24 * std::sqrt(std::abs(radius)), 24.0f, 160.0f);
  const int segments = std::clamp(CeilToInt(segmentsOfCircle * std::abs(toDegrees - fromDegrees) / 360), 1, 160);
  std::vector<Vec2> points;
  points.reserve(segments + 1);
  for (int point = 0; point <= segments; ++point) {
    const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(point) / segments));
    points.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
  }
  return points;
}

std::vector<Vec2> RoundedRectangleOutline(Vec2 center, Vec2 size, float cornerRadius) {
  const Vec2 half = glm::abs(size) * 0.5f;
  // Corners stop at half the shorter side: a 4 by 2 rectangle with a corner radius of 3 uses 1 and
  // gets round ends.
  const float radius = std::min({cornerRadius, half.x, half.y});
  const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    for (const Vec2 point : ArcOutline(radius, corner * 90.0f, corner * 90.0f + 90)) {
      // Corners run in the same order as the arcs' quarters, from the one at positive x and y. At
      // radius 0 each arc repeats one point, which Stroke drops.
      points.push_back(center + corners[corner] * (half - radius) + point);
    }
  }
  return points;
}

}  // namespace varnokast
