#pragma once

#include <map>

#include "game/world/fog_of_war/fog_picture.h"
#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace varnokast {

class Texture;
class UnitClearFogWar;

/// Takes a pixel's state, and the number of the update that found it.
using DelegateNotifyVisibility = Listener<VisibilityStateInFogWar, int>;

/// The local player's fog of war. It is never synchronised, and the server's rules never ask it.
class FogWarSetup : public Component {
 public:
  static constexpr int kCreationOrder = -10;
  static inline Published<FogWarSetup> Instance;

  Vec2i worldSize{160};  ///< metres
  float timeRatioToReadFogWarTexture = 0.1f;  ///< the least seconds between two updates
  /// After an update that followed new ground or a refresh.
  Event<> OnUpdatedBoundsVisibilityPending;
  Event<> OnCleanFogWar;
  /// The enabled ones.
  OrderedSet<Ref<UnitClearFogWar>> visionSources;

  /// Until the first update, everything is hidden.
  bool FogWarReadyToGetFirstPixels() const { return ready; }
  int UpdateFrameId() const { return updateFrameId; }
  /// The veil as the world shows it, for the minimap.
  std::shared_ptr<const Texture> TextureFogWar() const { return textureFogWar; }

  VisibilityStateInFogWar GetPixelVisibilityState(int x, int z) const { return picture.At({x, z}); }
  VisibilityStateInFogWar GetWorldPositionVisibilityState(Vec3 position) const { return picture.At(PixelOf(position)); }
  /// Both are false outside the world.
  bool GetIfWorldPositionIsFullVisible(Vec3 position) const {
    return All({position, {}}, VisibilityStateInFogWar::FullVisible);
  }
  bool GetIfWorldPositionIsFullHide(Vec3 position) const {
    return All({position, {}}, VisibilityStateInFogWar::HideInFogWar);
  }

  // These keep within the world, and leave out the pixel of the box's upper corner.
  /// `FullVisible` alone as soon as any pixel is.
  VisibilityStateInFogWar GetWorldBoundsVisibilityState(const Bounds& bounds) const;
  bool GetIfWorldBoundsVisibilityStateIsHideInFogWar(const Bounds& bounds) const;
  VisibilityStateInFogWar GetQuadVisibilityState(Vec3 corner, int size) const;

  // These include both corners, and are false for a box that leaves the world.
  bool GetIfWorldBoundsAreFullVisible(const Bounds& bounds) const {
    return All(bounds, VisibilityStateInFogWar::FullVisible);
  }
  bool GetIfWorldBoundsArePartialVisible(const Bounds& bounds) const {
    return All(bounds, VisibilityStateInFogWar::FullVisible | VisibilityStateInFogWar::PartialVisible);
  }

  // A subscriber hears each of its pixels at once, and then whenever one changes. It must belong to an object.
  void SuscribeBoundsUnitHideToEventVisibility(const Bounds& bounds, const DelegateNotifyVisibility& listener);
  void RemoveBoundsUnitHideToEventVisibility(const Bounds& bounds, const DelegateNotifyVisibility& listener);
  void SuscribePositionUnitHideToEventVisibility(Vec3 position, const DelegateNotifyVisibility& listener);
  void RemovePositionUnitHideToEventVisibility(Vec3 position, const DelegateNotifyVisibility& listener);

  /// A vision source tells where it stands. Whether the fog has had its first update.
  bool AddUpdateBoundsVisibility(Vec2i cell, uint8_t range);
  void RefreshFogOfWar() { drawCameraPending = notifyNewFragmentMapDiscovered = true; }
  void CleanFogWar() { OnCleanFogWar.Raise(); }
  /// Marks the whole map as explored.
  void CleanFogWarToPartial() { StartSequence(CouCleanFogWarToPartial()); }
  /// While set, the whole map is in sight.
  void SetRevealed(bool value);

  static Vec2i PixelOf(Vec3 position) { return {FloorToInt(position.x), FloorToInt(position.z)}; }

 private:
  struct CellFogWar {
    VisibilityStateInFogWar actualVisibilityState;
    std::vector<DelegateNotifyVisibility> OnNotifyVisibility;
  };

  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnStart() override { StartSequence(CouReadTextureFogWar()); }
  void OnDisable() override;
  Sequence CouReadTextureFogWar();
  Sequence CouCleanFogWarToPartial();
  void Redraw();
  void UpdateAllCellVisibilityStateInFogWar();

  /// Those of the world up to but excluding `end`, column by column.
  auto PixelsFrom(Vec2i low, Vec2i end) const;
  bool All(const Bounds& bounds, VisibilityStateInFogWar allowed) const;
  int GetCellIndexFromGridPosition(Vec2i pixel) const;
  Vec2i GetCellPositionGridFromCellIndex(int index) const { return {index % worldSize.x, index / worldSize.x}; }
  void AddSuscriberToCellForWarFromCellIndexPosition(int index, const DelegateNotifyVisibility& listener);
  void RemoveSuscriberToCellForWarFromCellIndexPosition(int index, const DelegateNotifyVisibility& listener);

  FogPicture picture;
  std::shared_ptr<Texture> textureFogWar;
  std::map<int, CellFogWar> dictionaryCellIndex_CellFogWar;
  std::unordered_map<int, uint8_t> dictionaryCellPosition_RangeDiscovered;
  int updateFrameId = 0;
  bool drawCameraPending = false;
  bool notifyNewFragmentMapDiscovered = false;
  bool revealed = false;
  bool revealedOnce = false;  ///< for the next update only
  bool ready = false;

  AUTHORED(FogWarSetup, Component,
           (worldSize, timeRatioToReadFogWarTexture, OnUpdatedBoundsVisibilityPending, OnCleanFogWar, revealed,
            SetRevealed, CleanFogWar, CleanFogWarToPartial, RefreshFogOfWar))
};

}  // namespace varnokast
