#pragma once

#include "platform/base/codec.h"

namespace varnokast {

/// The place in its parent that an element keeps to. The `Fill` ones stretch along the sides that they touch.
enum class UiAnchor {
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Fill,
  FillTop,
  FillBottom,
  FillLeft,
  FillRight,
  FillWidth,
  FillHeight
};
DESCRIBE_ENUM(UiAnchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Fill, FillTop,
              FillBottom, FillLeft, FillRight, FillWidth, FillHeight)

/// `Start` is the left or the top.
enum class UiAlign { Start, Center, End, Stretch };
DESCRIBE_ENUM(UiAlign, Start, Center, End, Stretch)

/// Points, or nothing (`fit` in content) to be as large as what is inside.
struct UiLength : std::optional<float> {
  using optional::optional;
};

/// Written in content as one number, as `[sides, ends]` or as `[left, top, right, bottom]`.
struct UiSides {
  Vec2 low;  ///< left and bottom
  Vec2 high;  ///< right and top

  Vec2 Sum() const { return low + high; }
};

template <>
struct Codec<UiLength> {
  static void Read(const Node& node, UiLength& length, const Reading&);
};

template <>
struct Codec<UiSides> {
  static void Read(const Node& node, UiSides& sides, const Reading&);
};

}  // namespace varnokast
