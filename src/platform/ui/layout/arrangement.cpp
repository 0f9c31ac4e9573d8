/*
 * Measures elements from their content upwards, then places the children of one element inside its
 * area. Widths are settled before heights, because a height is worked out for a given width, and
 * both recurse through the children. Results are kept in each element's `LayoutKnown`, stamped
 * with the number of the living `LayoutMemo`, so `PreferredSize` and `ArrangeChildren` open a memo
 * before they ask for anything. Children that float, or whose parent has no layout, are placed by
 * anchor, and the rest go through `InGrid` or `InLine`. Y points up, so columns and grids fill
 * downwards from the top edge.
 */
#include "platform/ui/layout/arrangement.h"

#include "platform/ui/controls/ui_scroll.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_layout.h"

namespace varnokast {
namespace {

using Elements = std::vector<UiRect*>;

// Indices into the components of a `Vec2` or `bvec2`. They must stay 0 and 1, since `InLine` gets
// the other axis as `1 - along`.
constexpr int kX = 0;
constexpr int kY = 1;

// Goes up by one for each outermost memo, which outdates what all elements hold from earlier ones
// without visiting them.
thread_local uint64_t memos = 0;
thread_local bool memoLives = false;

/// What the living memo knows of it.
LayoutKnown& KnownOf(const UiRect& element) {
  if (!element.measured) element.measured = std::make_unique<LayoutKnown>();
  LayoutKnown& known = *element.measured;
  // A record from an earlier memo is emptied on first use. The child list is left alone here
  // because `ChildrenOf` clears it before refilling.
  if (known.memo != memos) {
    known.memo = memos;
    known.hasChildren = known.hasScrollAbove = known.hasWidth = false;
    known.heights.clear();
  }
  return known;
}

// `point` is a fraction of the parent's room, from 0 at the left or bottom to 1 at the right or
// top. It also serves as the default pivot, so a top right anchor puts the element's own top right
// corner there.
struct AnchorRule {
  Vec2 point;
  glm::bvec2 stretches;
};

// The rows follow the order of `UiAnchor` and are indexed by its value, so a change to one needs
// the same change to the other. `FillTop`, for example, has value 10 and gets the row that sits at
// the top and stretches in width only.
AnchorRule RuleOf(const UiRect& element) {
  constexpr AnchorRule kRules[] = {{{0.5f, 0.5f}, {}},
                                   {{0.5f, 1}, {}},
                                   {{0.5f, 0}, {}},
                                   {{0, 0.5f}, {}},
                                   {{1, 0.5f}, {}},
                                   {{0, 1}, {}},
                                   {{1, 1}, {}},
                                   {{0, 0}, {}},
                                   {{1, 0}, {}},
                                   {{0.5f, 0.5f}, {true, true}},
                                   {{0.5f, 1}, {true, false}},
                                   {{0.5f, 0}, {true, false}},
                                   {{0, 0.5f}, {false, true}},
                                   {{1, 0.5f}, {false, true}},
                                   {{0.5f, 0.5f}, {true, false}},
                                   {{0.5f, 0.5f}, {false, true}}};
  return kRules[ToUnderlying(element.anchor)];
}

/// Its children that are elements but not canvases of their own, if active or if `also`.
void FindChildren(const UiRect& parent, const UiRect* also, Elements& children) {
  for (const SceneObject* object : parent.GetObject().Children()) {
    UiRect* child = object->FindComponent<UiRect>();
    // A nested canvas is left out because `Interface::Walk` starts a walk of its own for each
    // enabled canvas.
    if (child && (object->IsActiveSelf() || child == also) && !dynamic_cast<UiCanvas*>(child))
      children.push_back(child);
  }
}

/// Its active children that are not canvases of their own.
const Elements& ChildrenOf(const UiRect& parent) {
  LayoutKnown& known = KnownOf(parent);
  if (!std::exchange(known.hasChildren, true)) {
    known.children.clear();
    FindChildren(parent, nullptr, known.children);
  }
  return known.children;
}

const UiLayout* LayoutOf(const UiRect& element) { return element.Parts().layout; }

// Looks at the direct parent only. The separate flag lets the absence of a scroll be remembered
// too.
const UiScroll* ScrollAbove(const UiRect& element) {
  LayoutKnown& known = KnownOf(element);
  if (!std::exchange(known.hasScrollAbove, true)) {
    const Ref<SceneObject> parent = element.GetObject().Parent();
    known.scrollAbove = parent ? parent->FindComponent<UiScroll>() : nullptr;
  }
  return known.scrollAbove;
}

const std::vector<UiGraphic*>& GraphicsOf(const UiRect& element) { return element.Parts().graphics; }

/// Those of them that a layout places. Only where some keep to their anchors does it take a list of its own, in `room`.
const Elements& Flowing(const Elements& children, Elements& room) {
  // The result refers either to `children` or to `room`, so both must outlive its use.
  const auto floats = [](const UiRect* child) { return child->floating; };
  if (std::ranges::none_of(children, floats)) return children;
  room = children;
  std::erase_if(room, floats);
  return room;
}

Rect Inset(const Rect& rect, const UiSides& sides) { return {rect.min + sides.low, rect.max - sides.high}; }

// The minimum wins where the limits cross: a length of 50 with a maximum of 30 and a minimum of 40
// gives 40.
float Limited(const UiRect& element, int axis, float length) {
  return std::max(std::min(length, element.maxSize[axis]), element.minSize[axis]);
}

/// From 0 at the left or bottom to 1 at the right or top.
float FractionOf(UiAlign align, int axis) {
  // `Start` is the left but also the top, so it gives 0 on x and 1 on y, and `End` the reverse.
  // `Center` and `Stretch` both give one half.
  if (align == UiAlign::Start || align == UiAlign::End) return (align == UiAlign::End) == (axis == kX);
  return 0.5f;
}

// Tests the count first because it is unsigned, and 0 - 1 would wrap. Three items with a spacing
// of 8 have gaps of 16.
float Gaps(size_t count, float spacing) { return count > 1 ? (count - 1) * spacing : 0; }

float WidthOf(const UiRect& element);
float HeightOf(const UiRect& element, float width);

/// In a space of that width, its margins included. Only what fits its content gives way to a narrow one.
float WidthWithin(const UiRect& element, float space, bool stretched = false) {
  const float room = space - element.margin.Sum().x;
  if (stretched || RuleOf(element).stretches.x) return Limited(element, kX, room);
  const UiScroll* scroll = ScrollAbove(element);
  // An explicit width, or a parent that scrolls sideways, lets the element be wider than its
  // space. Otherwise content 300 wide in a space of 200 with margins of 10 on both sides is
  // narrowed to 180.
  if (element.width || (scroll && scroll->horizontal)) return WidthOf(element);
  return Limited(element, kX, std::min(WidthOf(element), room));
}

/// Hands the room that is left over, or lacking, to those that grow.
void ShareOut(const Elements& children, std::vector<float>& lengths, int axis, float space) {
  // With a space of 100, lengths of 20 and 30, no margins and `grow` of 1 and 3, the 50 left over
  // is split into 12.5 and 37.5. A lack makes the same share negative, so those that grow shrink
  // instead. It is a single pass: what a size limit refuses is not handed to the others.
  float shares = 0;
  for (size_t index = 0; index < children.size(); ++index) {
    shares += children[index]->grow;
    space -= lengths[index] + children[index]->margin.Sum()[axis];
  }
  // Without any `grow` the loop does not run, which also keeps the division from meeting a zero.
  for (size_t index = 0; index < children.size() && shares > 0; ++index) {
    lengths[index] = Limited(*children[index], axis, lengths[index] + space * children[index]->grow / shares);
  }
}

// In a row the children start from their own widths and share the rest of the space; in a column
// each has the whole space to itself.
std::vector<float> WidthsIn(const UiLayout& layout, const Elements& children, float space) {
  std::vector<float> widths;
  for (const UiRect* child : children) {
    widths.push_back(layout.flow == UiFlow::Row ? WidthOf(*child)
                                                : WidthWithin(*child, space, layout.across == UiAlign::Stretch));
  }
  if (layout.flow == UiFlow::Row) ShareOut(children, widths, kX, space - Gaps(children.size(), layout.spacing.x));
  return widths;
}

// All cells are as large as the widest and the tallest child require, margins included.
struct Grid {
  Vec2 cell;
  size_t columns = 1;
  Vec2 size;

  Grid(const UiLayout& layout, const Elements& children, float space) {
    for (const UiRect* child : children) cell = glm::max(cell, PreferredSize(*child) + child->margin.Sum());
    // One spacing is added to the space because n columns have only n - 1 gaps. Cells of 100 with
    // a spacing of 10 in a space of 320 give 330 / 110, so 3 columns; the 0.01 keeps a rounding
    // error from making that 2.
    const int fitting = FloorToInt((space + layout.spacing.x + 0.01f) / (cell.x + layout.spacing.x));
    // Never fewer than one column, even without children, so the row count can be divided by it.
    // Nor are there more columns than children, even if the layout asks for them.
    columns = std::clamp<int>(layout.columns > 0 ? layout.columns : fitting, 1, std::max<int>(children.size(), 1));
    // Rounds up: 7 children in 3 columns take 3 rows.
    const size_t rows = (children.size() + columns - 1) / columns;
    size = cell * Vec2(columns, rows) + Vec2(Gaps(columns, layout.spacing.x), Gaps(rows, layout.spacing.y));
  }
};

float MeasureWidth(const UiRect& element) {
  if (element.width) return Limited(element, kX, *element.width);
  const UiLayout* layout = LayoutOf(element);
  Elements room;
  // Floating children are left out of the measure, with or without a layout, so they never enlarge
  // their parent.
  const Elements& children = Flowing(ChildrenOf(element), room);
  const bool isRow = layout && layout->flow == UiFlow::Row;
  float width = isRow ? Gaps(children.size(), layout->spacing.x) : 0;
  for (const UiRect* child : children) {
    const float own = WidthOf(*child) + child->margin.Sum().x;
    // A row adds its children up; elsewhere they lie above or over one another and the widest
    // decides.
    width = isRow ? width + own : std::max(width, own);
  }
  if (layout && layout->flow == UiFlow::Grid) width = Grid(*layout, children, kInfinity).size.x;
  if (layout) width += layout->padding.Sum().x;
  // Compared after the padding is added, so padding does not enlarge what a graphic asks for.
  for (const UiGraphic* graphic : GraphicsOf(element)) width = std::max(width, graphic->NaturalWidth());
  return Limited(element, kX, width);
}

float WidthOf(const UiRect& element) {
  LayoutKnown& known = KnownOf(element);
  if (!known.hasWidth) {
    known.width = MeasureWidth(element);
    known.hasWidth = true;
  }
  return known.width;
}

float HeightInLayout(const UiLayout& layout, const Elements& children, float space) {
  if (layout.flow == UiFlow::Grid) return Grid(layout, children, space).size.y;
  // Heights need the final widths, after growing and narrowing, since the content of a child may
  // be taller when it is narrower.
  const std::vector<float> widths = WidthsIn(layout, children, space);
  const bool isColumn = layout.flow == UiFlow::Column;
  float height = isColumn ? Gaps(children.size(), layout.spacing.y) : 0;
  for (size_t index = 0; index < children.size(); ++index) {
    const float own = HeightOf(*children[index], widths[index]) + children[index]->margin.Sum().y;
    height = isColumn ? height + own : std::max(height, own);
  }
  return height;
}

float MeasureHeight(const UiRect& element, float width) {
  if (element.height) return Limited(element, kY, *element.height);
  Elements room;
  const Elements& children = Flowing(ChildrenOf(element), room);
  float height = 0;
  if (const UiLayout* layout = LayoutOf(element)) {
    height = HeightInLayout(*layout, children, width - layout->padding.Sum().x) + layout->padding.Sum().y;
  } else {
    for (const UiRect* child : children)
      height = std::max(height, HeightOf(*child, WidthWithin(*child, width)) + child->margin.Sum().y);
  }
  for (const UiGraphic* graphic : GraphicsOf(element)) height = std::max(height, graphic->NaturalHeight(width));
  return Limited(element, kY, height);
}

// One element may be asked at several widths in a walk, so each width has its own entry and is
// matched exactly. The reference to the list stays good through the recursion, which only goes
// down to children, and they have lists of their own.
float HeightOf(const UiRect& element, float width) {
  std::vector<std::pair<float, float>>& heights = KnownOf(element).heights;
  const auto known = std::ranges::find(heights, width, &std::pair<float, float>::first);
  if (known != heights.end()) return known->second;
  const float height = MeasureHeight(element, width);
  heights.emplace_back(width, height);
  return height;
}

Rect ByAnchor(const UiRect& element, const Rect& area) {
  const AnchorRule rule = RuleOf(element);
  const Rect room = Inset(area, element.margin);
  // `WidthWithin` takes the margins off itself, so it gets the width of the whole area and not
  // that of `room`.
  Vec2 size(WidthWithin(element, area.Size().x), 0);
  size.y = rule.stretches.y ? Limited(element, kY, room.Size().y) : HeightOf(element, size.x);
  // The point at `spot` in the room meets the point at `pivot` in the element, and `at` shifts the
  // result. An element of 50 by 20 anchored top right in an area of 200 by 100 without margins
  // gets its corner at (150, 80).
  const Vec2 corner = room.min + room.Size() * element.spot.value_or(rule.point) -
                      size * element.pivot.value_or(rule.point) + element.at;
  return {corner, corner + size};
}

std::vector<Rect> InGrid(const UiLayout& layout, const Elements& children, const Rect& area) {
  const Grid grid(layout, children, area.Size().x);
  const Vec2 topLeft(area.min.x + (area.Size().x - grid.size.x) * FractionOf(layout.along, kX), area.max.y);
  std::vector<Rect> boxes;
  for (size_t index = 0; index < children.size(); ++index) {
    const size_t row = index / grid.columns;
    // The row is unsigned, so it is multiplied by a negative float rather than negated. With 3
    // columns, index 4 is the second cell of the second row. The child then keeps to its anchor
    // within that cell.
    const Vec2 corner = topLeft + (grid.cell + layout.spacing) * Vec2(index % grid.columns, -1.0f * row);
    boxes.push_back(ByAnchor(*children[index], {corner - Vec2(0, grid.cell.y), corner + Vec2(grid.cell.x, 0)}));
  }
  return boxes;
}

std::vector<Rect> InLine(const UiLayout& layout, const Elements& children, const Rect& area) {
  const int along = layout.flow == UiFlow::Row ? kX : kY;
  const int across = 1 - along;
  // Fills the widths only; the heights are added below, since they depend on them.
  std::array<std::vector<float>, 2> lengths{WidthsIn(layout, children, area.Size().x)};
  for (size_t index = 0; index < children.size(); ++index) {
    const UiRect& child = *children[index];
    // Only a row stretches heights here. Stretching across a column concerns widths, which
    // `WidthsIn` has already dealt with.
    const bool stretches = along == kX && (layout.across == UiAlign::Stretch || RuleOf(child).stretches.y);
    lengths[kY].push_back(stretches ? Limited(child, kY, area.Size().y - child.margin.Sum().y)
                                    : HeightOf(child, lengths[kX][index]));
  }
  float spare = area.Size()[along] - Gaps(children.size(), layout.spacing[along]);
  if (along == kY) ShareOut(children, lengths[kY], kY, spare);
  // Recounts what is left after sharing. It is negative where the children overflow.
  for (size_t index = 0; index < children.size(); ++index)
    spare -= lengths[along][index] + children[index]->margin.Sum()[along];

  // Spreading puts the spare room between the children: 60 among three adds 30 to each gap. A
  // single child has no gap to widen and ends up in the middle.
  const bool spreads = layout.along == UiAlign::Stretch && children.size() > 1;
  const float gap = layout.spacing[along] + (spreads ? spare / (children.size() - 1) : 0);
  // Asks for the fraction on x even in a column, because `used` counts from the top there and
  // `Start` must be 0.
  float used = spreads ? 0 : spare * FractionOf(layout.along, kX);
  std::vector<Rect> boxes;
  for (size_t index = 0; index < children.size(); ++index) {
    const UiRect& child = *children[index];
    const Vec2 size(lengths[kX][index], lengths[kY][index]);
    const Rect room = Inset(area, child.margin);
    Vec2 corner = along == kX ? Vec2(room.min.x + used, 0) : Vec2(0, room.max.y - used - size.y);
    corner[across] = room.min[across] + (room.Size()[across] - size[across]) * FractionOf(layout.across, across);
    // `at` moves this child alone; the ones after it are placed as if it had not moved.
    boxes.push_back({corner + child.at, corner + child.at + size});
    used += size[along] + child.margin.Sum()[along] + gap;
  }
  return boxes;
}

}  // namespace

// A nested memo must not take a new number, or it would discard what the outer one has gathered so
// far.
LayoutMemo::LayoutMemo() : outermost(!memoLives) {
  if (!outermost) return;
  memoLives = true;
  ++memos;
}

LayoutMemo::~LayoutMemo() {
  if (outermost) memoLives = false;
}

Vec2 PreferredSize(const UiRect& element) {
  const LayoutMemo kept;
  const float width = WidthOf(element);
  return {width, HeightOf(element, width)};
}

std::vector<PlacedElement> ArrangeChildren(const UiRect& parent, const Rect& area, const UiRect* also) {
  const LayoutMemo kept;
  // One that is inactive is placed as though it were active, among its siblings.
  const Elements* listed = &ChildrenOf(parent);
  // The list with the inactive element is local, so the remembered one keeps to active children.
  Elements found;
  if (also && std::ranges::find(*listed, also) == listed->end()) {
    FindChildren(parent, also, found);
    listed = &found;
  }
  const Elements& children = *listed;
  const UiLayout* layout = children.empty() ? nullptr : LayoutOf(parent);
  std::vector<Rect> flowed;
  if (layout) {
    Elements room;
    flowed = (layout->flow == UiFlow::Grid ? InGrid : InLine)(*layout, Flowing(children, room),
                                                              Inset(area, layout->padding));
  }

  std::vector<PlacedElement> placed;
  placed.reserve(children.size());
  // `flowed` has boxes only for children that do not float, in the same order, so the iterator
  // moves on only when one of them takes its box.
  auto next = flowed.begin();
  for (UiRect* child : children)
    placed.push_back({child, layout && !child->floating ? *next++ : ByAnchor(*child, area)});
  return placed;
}

}  // namespace varnokast
