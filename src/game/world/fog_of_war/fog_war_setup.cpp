/*
 * Runs the local fog as a repeating update. Vision sources and refreshes only mark it as pending;
 * the sequence begun in OnStart then redraws the picture, uploads the veil, tells the subscribers
 * of changed pixels and raises the bounds event. Queries read the picture of the last redraw, so
 * they can trail the units by an interval. Subscriptions are kept per pixel index, and an entry is
 * dropped with its last listener.
 */
#include "game/world/fog_of_war/fog_war_setup.h"

#include <ranges>

#include "game/world/fog_of_war/unit_clear_fog_war.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"

namespace varnokast {

// The return type is deduced, so this definition must stay above the functions that use it.
auto FogWarSetup::PixelsFrom(Vec2i low, Vec2i end) const {
  low = glm::clamp(low, Vec2i(0), worldSize);
  // Clamping the end to no less than the start keeps the size from going negative; a reversed box
  // yields no pixels.
  const Vec2i size = glm::clamp(end, low, worldSize) - low;
  // For low (2, 3) and end (4, 6) the size is (2, 3), and index 4 gives the offset (4 / 3, 4 % 3)
  // = (1, 1), so pixel (3, 4). With a height of zero the range is empty and the division never
  // runs.
  return std::views::iota(0, size.x * size.y) |
         std::views::transform([=](int index) { return low + Vec2i(index / size.y, index % size.y); });
}

VisibilityStateInFogWar FogWarSetup::GetWorldBoundsVisibilityState(const Bounds& bounds) const {
  // This is also the result when the box covers no pixels, as when both corners fall in the same
  // one.
  VisibilityStateInFogWar seen = VisibilityStateInFogWar::Clean;
  for (const Vec2i pixel : PixelsFrom(PixelOf(bounds.Min()), PixelOf(bounds.Max()))) seen = seen | picture.At(pixel);
  return HasAny(seen, VisibilityStateInFogWar::FullVisible) ? VisibilityStateInFogWar::FullVisible : seen;
}

bool FogWarSetup::GetIfWorldBoundsVisibilityStateIsHideInFogWar(const Bounds& bounds) const {
  // One hidden pixel is enough for true.
  return std::ranges::any_of(PixelsFrom(PixelOf(bounds.Min()), PixelOf(bounds.Max())),
                             [&](Vec2i pixel) { return picture.At(pixel) == VisibilityStateInFogWar::HideInFogWar; });
}

VisibilityStateInFogWar FogWarSetup::GetQuadVisibilityState(Vec3 corner, int size) const {
  VisibilityStateInFogWar seen = VisibilityStateInFogWar::Clean;
  for (const Vec2i pixel : PixelsFrom(PixelOf(corner), PixelOf(corner) + size)) {
    seen = seen | picture.At(pixel);
    // Stops early, but flags gathered before the visible pixel stay in the result, so callers
    // should test it with HasAny rather than equality.
    if (HasAny(seen, VisibilityStateInFogWar::FullVisible)) break;
  }
  return seen;
}

bool FogWarSetup::All(const Bounds& bounds, VisibilityStateInFogWar allowed) const {
  const Vec2i low = PixelOf(bounds.Min());
  const Vec2i high = PixelOf(bounds.Max());
  // Has to come before PixelsFrom, which would quietly cut the box down to the part inside the
  // world.
  if (low.x < 0 || low.y < 0 || high.x >= worldSize.x || high.y >= worldSize.y) return false;
  // The added 1 takes in the upper corner's pixel, so the empty box of a position query still
  // tests one pixel.
  return std::ranges::all_of(PixelsFrom(low, high + 1),
                             [&](Vec2i pixel) { return HasAny(picture.At(pixel), allowed); });
}

int FogWarSetup::GetCellIndexFromGridPosition(Vec2i pixel) const {
  // Positions outside the world share the nearest edge pixel. In a world 160 wide, pixel (5, 2)
  // has index 5 + 2 * 160 = 325.
  pixel = glm::clamp(pixel, Vec2i(0), worldSize - 1);
  return pixel.x + pixel.y * worldSize.x;
}

void FogWarSetup::SuscribeBoundsUnitHideToEventVisibility(const Bounds& bounds,
                                                          const DelegateNotifyVisibility& listener) {
  // The listener is registered once per pixel, so a box over 2 by 3 pixels calls it six times
  // right away.
  for (const Vec2i pixel : PixelsFrom(PixelOf(bounds.Min()), PixelOf(bounds.Max()))) {
    AddSuscriberToCellForWarFromCellIndexPosition(GetCellIndexFromGridPosition(pixel), listener);
  }
}

void FogWarSetup::RemoveBoundsUnitHideToEventVisibility(const Bounds& bounds,
                                                        const DelegateNotifyVisibility& listener) {
  // The pixels are worked out afresh, so the bounds must be those used to subscribe; otherwise
  // some registrations stay behind.
  for (const Vec2i pixel : PixelsFrom(PixelOf(bounds.Min()), PixelOf(bounds.Max()))) {
    RemoveSuscriberToCellForWarFromCellIndexPosition(GetCellIndexFromGridPosition(pixel), listener);
  }
}

void FogWarSetup::SuscribePositionUnitHideToEventVisibility(Vec3 position, const DelegateNotifyVisibility& listener) {
  AddSuscriberToCellForWarFromCellIndexPosition(GetCellIndexFromGridPosition(PixelOf(position)), listener);
}

void FogWarSetup::RemovePositionUnitHideToEventVisibility(Vec3 position, const DelegateNotifyVisibility& listener) {
  RemoveSuscriberToCellForWarFromCellIndexPosition(GetCellIndexFromGridPosition(PixelOf(position)), listener);
}

void FogWarSetup::AddSuscriberToCellForWarFromCellIndexPosition(int index, const DelegateNotifyVisibility& listener) {
  // An existing entry keeps its state; a new one starts from the current picture, so the next
  // update reports only real changes.
  CellFogWar& cell =
      dictionaryCellIndex_CellFogWar.try_emplace(index, CellFogWar{picture.At(GetCellPositionGridFromCellIndex(index))})
          .first->second;
  cell.OnNotifyVisibility.push_back(listener);
  listener(cell.actualVisibilityState, updateFrameId);
}

void FogWarSetup::RemoveSuscriberToCellForWarFromCellIndexPosition(int index,
                                                                   const DelegateNotifyVisibility& listener) {
  const auto cell = dictionaryCellIndex_CellFogWar.find(index);
  if (cell == dictionaryCellIndex_CellFogWar.end()) return;
  std::vector<DelegateNotifyVisibility>& listeners = cell->second.OnNotifyVisibility;
  // Removes a single registration, so a listener added twice to a pixel must be removed twice.
  if (const auto one = std::ranges::find(listeners, listener); one != listeners.end()) listeners.erase(one);
  if (listeners.empty()) dictionaryCellIndex_CellFogWar.erase(cell);
}

bool FogWarSetup::AddUpdateBoundsVisibility(Vec2i cell, uint8_t range) {
  // Set even when the range is already known, because sight must follow a source over explored
  // ground too.
  drawCameraPending = true;
  const auto [farthest, isNew] =
      dictionaryCellPosition_RangeDiscovered.try_emplace(GetCellIndexFromGridPosition(cell), range);
  // Only a wider range from a cell counts as new ground: after 8, a 5 raises no event but a 10
  // does.
  if (isNew || farthest->second < range) {
    farthest->second = range;
    notifyNewFragmentMapDiscovered = true;
  }
  return ready;
}

void FogWarSetup::SetRevealed(bool value) {
  revealed = value;
  RefreshFogOfWar();
}

void FogWarSetup::OnEnable() {
  picture = FogPicture(worldSize);
  // Unless the map is revealed, the first update waits for a source or a refresh to ask for it.
  drawCameraPending = revealed;
  textureFogWar = std::make_shared<Texture>(worldSize);
  if (Graphics::Find()) textureFogWar->Upload({}, worldSize, picture.Veil());
  ShaderGlobals::Current().textures["_FogOfWar"] = textureFogWar;
  ShaderGlobals::Current().values["_FogOfWarScale"] = 1.0f / worldSize.x;
}

void FogWarSetup::OnDisable() {
  dictionaryCellIndex_CellFogWar.clear();
  dictionaryCellPosition_RangeDiscovered.clear();
  ShaderGlobals::Current().textures.erase("_FogOfWar");
  ShaderGlobals::Current().values.erase("_FogOfWarScale");
}

Sequence FogWarSetup::CouReadTextureFogWar() {
  while (true) {
    // The flag is cleared before the work, so a request made by a listener during the update is
    // kept for the next round.
    if (std::exchange(drawCameraPending, false)) {
      Redraw();
      ready = true;
      UpdateAllCellVisibilityStateInFogWar();
      if (std::exchange(notifyNewFragmentMapDiscovered, false))
        Guarded("a listener", this, [&] { OnUpdatedBoundsVisibilityPending.Raise(); });
    }
    co_await Seconds(timeRatioToReadFogWarTexture);
  }
}

Sequence FogWarSetup::CouCleanFogWarToPartial() {
  co_await Until([&] { return ready; });
  revealedOnce = true;
  RefreshFogOfWar();
  // Redraw clears the flag once it has shown the whole map. The second refresh then demotes that
  // sight to explored, leaving only the sources' surroundings in view.
  co_await Until([&] { return !revealedOnce; });
  RefreshFogOfWar();
}

void FogWarSetup::Redraw() {
  picture.ForgetSight();
  // The exchange must come first: were it skipped while revealed is set, the flag would stay up
  // and CouCleanFogWarToPartial would keep waiting. Width plus height exceeds the distance from
  // the centre to any corner, so the circle covers the map.
  if (std::exchange(revealedOnce, false) || revealed) picture.See(worldSize / 2, worldSize.x + worldSize.y);
  for (const Ref<UnitClearFogWar>& source : visionSources)
    picture.See(PixelOf(source->Position()), source->VisionRange());
  if (Graphics::Find()) textureFogWar->Upload({}, worldSize, picture.Veil());
}

void FogWarSetup::UpdateAllCellVisibilityStateInFogWar() {
  // Subscribers come and go while they are told, so all are gathered first. One that has left hears no more.
  std::vector<std::pair<int, DelegateNotifyVisibility>> notices;
  for (auto& [index, cell] : dictionaryCellIndex_CellFogWar) {
    const VisibilityStateInFogWar state = picture.At(GetCellPositionGridFromCellIndex(index));
    // Stores the new state while comparing the old one, so unchanged pixels send nothing.
    if (std::exchange(cell.actualVisibilityState, state) == state) continue;
    for (const DelegateNotifyVisibility& listener : cell.OnNotifyVisibility) notices.emplace_back(index, listener);
  }
  for (const auto& [index, listener] : notices) {
    const auto cell = dictionaryCellIndex_CellFogWar.find(index);
    if (cell == dictionaryCellIndex_CellFogWar.end() || !std::ranges::count(cell->second.OnNotifyVisibility, listener))
      continue;
    Guarded("a listener", this, [&] { listener(cell->second.actualVisibilityState, updateFrameId); });
  }
  // Raised after the notices, so all those of one update carry the same number.
  ++updateFrameId;
}

}  // namespace varnokast
