#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/codec.h"

namespace varnokast {

/// A named colour of a model's palette.
struct Swatch {
  Color color;
  float team = 0;  ///< how much of the team colour it takes, 0 to 1
  float glow = 0;  ///< 0 to 1
  float grain = 0;  ///< how far the brightness of one face may stray
  RECORD(Swatch, (color, team, glow, grain))
};

/// The form of one part. At most one of the first six fields is given.
struct Shape {
  std::optional<Vec3> box;  ///< its size; stands on the origin
  std::optional<Vec3> ball;  ///< its size; centred on the origin
  std::vector<Vec2> lathe;  ///< (radius, height) pairs turned about Y
  std::vector<Vec4> tube;  ///< (x, y, z, radius) points joined by a skin
  std::vector<Vec2> plate;  ///< an outline in XY, `depth` thick
  std::optional<Vec2> patch;  ///< one face of this size that looks along Z: a rectangle, or an oval of `sides`

  int sides = 0;  ///< 0 is 4 for a tube and a patch, 6 for a ball and a lathe
  float depth = 0;
  float bevel = 0;  ///< cuts a box's upright and top edges; raises a ridge of this height on both faces of a plate
  Vec2 taper{1};  ///< scales a box's top in X and Z
  Vec2 lean;  ///< shifts a box's top in X and Z
  float rough = 0;  ///< how far each corner may stray
  RECORD(Shape, (box, ball, lathe, tube, plate, patch, sides, depth, bevel, taper, lean, rough))
};

enum class MirrorAxis { None, X, Z, XZ };
DESCRIBE_ENUM(MirrorAxis, None, X, Z, XZ)

/// A shape, a piece, a group of further parts or all three, placed in its parent's frame. See docs/models.md.
struct Part {
  Shape shape;
  std::string use;
  std::vector<Part> parts;

  Vec3 at;
  Quat turn;
  Vec3 scale{1};
  std::string joint;  ///< moves the frame to this joint's pivot

  std::vector<std::string> color;  ///< several alternate along the shape
  std::vector<std::string> stripes;  ///< colours that alternate around the shape
  std::map<std::string, std::string> paint;  ///< swaps colours in everything below

  MirrorAxis mirror = MirrorAxis::None;
  int repeat = 1;
  Vec3 step;  ///< from one repetition to the next
  Vec3 spin;  ///< degrees from one repetition to the next, about the parent's origin

  int from = 0;  ///< the first level of the model that has this part
  int until = std::numeric_limits<int>::max();  ///< the last one
  std::optional<float> cutAbove;  ///< height in the model above which nothing of this part stands

  Node source;  ///< what errors point at
};

template <>
struct Codec<Part> {
  static void Read(const Node& node, Part& part, const Reading& reading);
};

}  // namespace varnokast
