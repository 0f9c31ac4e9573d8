#pragma once

#include "game/world/fog_of_war/visibility_state_in_fog_war.h"
#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace varnokast {

class AttachmentPoint;
class Collider;
class MeshRenderer;

/// Makes its object subject to the fog while it is enabled. Until then the object counts as seen.
class UnitFogWar : public Component {
 public:
  /// Switched off while it is hidden. Colliders are left alone where this process is the server, which queries them.
  std::vector<Ref<MeshRenderer>> listMeshRendererVisiblesWithoutFogWar;
  std::vector<Ref<Collider>> arrayCollidersVisibility;
  /// Raised with each state that it accepts, new or not.
  Event<> OnFullVisible;
  Event<> OnPartialVisible;
  Event<> OnHideInFogWar;

  VisibilityStateInFogWar ActualVisibilityStateInFogWar() const { return actualVisibilityStateInFogWar; }
  bool IsFullVisible() const { return actualVisibilityStateInFogWar == VisibilityStateInFogWar::FullVisible; }
  void PrefetchVisibility() const { __builtin_prefetch(&actualVisibilityStateInFogWar); }
  /// Adds every renderer on and beneath its object to the list, and takes note of what carries things there.
  void GetAllMeshRendererActive();

 protected:
  UnitFogWar() = default;

  /// Of the reports that one update brings from several pixels, the best counts.
  bool Accepts(VisibilityStateInFogWar state, int updateFrameId);
  void Apply(VisibilityStateInFogWar state, bool show);

  VisibilityStateInFogWar actualVisibilityStateInFogWar = VisibilityStateInFogWar::FullVisible;
  int actualUpdateFrameId = 0;
  /// Switched off with the renderers: what nothing draws need not follow its joint, and it follows again at once when
  /// it is shown.
  std::vector<Ref<AttachmentPoint>> attachmentPoints;

  AUTHORED(UnitFogWar, Component,
           (listMeshRendererVisiblesWithoutFogWar, arrayCollidersVisibility, OnFullVisible, OnPartialVisible,
            OnHideInFogWar))
};

/// For what moves: shown only while the pixel under it is in sight.
class UnitDynamicFogWar : public UnitFogWar {
 public:
  bool IsHideInFogWar() const { return !IsFullVisible(); }
  void SetVisibilityFull() { SetVisibilityInFogWar(VisibilityStateInFogWar::FullVisible, 0); }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void SetVisibilityInFogWar(VisibilityStateInFogWar state, int) {
    Apply(state, state == VisibilityStateInFogWar::FullVisible);
  }

  Vec3 previousPositionXZ;

  AUTHORED(UnitDynamicFogWar, UnitFogWar, (SetVisibilityFull))
};

/// For what covers an area, which is subscribed to around the square metre that the object stands on.
class UnitBoundsFogWar : public UnitFogWar {
 public:
  const Bounds& BoundsInFogWar() const { return boundsInFogWar; }
  /// Takes effect when it is next enabled.
  void SetSizeBounds(Vec3 size) { boundsInFogWar.extents = size * 0.5f; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnVisibilityUpdate(VisibilityStateInFogWar state, int updateFrameId) = 0;
  Vec3 CenterOfPixel() const;

 private:
  Bounds boundsInFogWar;
  Bounds subscribed;

  AUTHORED(UnitBoundsFogWar, UnitFogWar, (boundsInFogWar))
};

/// For what stands still: hidden until it is first in sight, and from then on shown on explored ground too.
class UnitBoundsStaticFogWar : public UnitBoundsFogWar {
 public:
  bool IsHide() const { return IsEnabled() && !IsFullVisible(); }
  void SetVisibilityFull() { OnVisibilityUpdate(VisibilityStateInFogWar::FullVisible, actualUpdateFrameId - 1); }

 private:
  void OnEnable() override;
  void OnVisibilityUpdate(VisibilityStateInFogWar state, int updateFrameId) override;

  bool firstTimeCheckVisibility = true;

  AUTHORED(UnitBoundsStaticFogWar, UnitBoundsFogWar, (SetVisibilityFull))
};

/// For an area that moves. It only raises the events.
class UnitBoundsDinamycFogWar : public UnitBoundsFogWar {
 public:
  bool IsHide() const {
    return IsEnabled() && !HasAny(actualVisibilityStateInFogWar,
                                  VisibilityStateInFogWar::PartialVisible | VisibilityStateInFogWar::FullVisible);
  }

 private:
  void OnUpdate() override;
  void OnVisibilityUpdate(VisibilityStateInFogWar state, int updateFrameId) override {
    if (Accepts(state, updateFrameId)) Apply(state, true);
  }

  AUTHORED(UnitBoundsDinamycFogWar, UnitBoundsFogWar, ())
};

}  // namespace varnokast
