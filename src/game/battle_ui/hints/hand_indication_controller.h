#pragma once

#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace varnokast {

class Animator;
class Camera;
class MeshRenderer;
class RenderTarget;
class ScriptableEventEmpty;
class ScriptableEventInt;

struct WrapperHandIndicationPosition {
  Vec3 position;
  Quat rotation;
  RECORD(WrapperHandIndicationPosition, (position, rotation))
};

/// The hand that shows a new player a gesture. Each gesture's channel carries the index of the spot to show it at.
class HandIndicationController : public Component {
 public:
  static inline Published<HandIndicationController> Instance;

  bool EnableCameraOrientation = false;
  /// Where each gesture's channel may show the hand.
  std::vector<WrapperHandIndicationPosition> arrayWrapperHandIndicationPosition;

  // These fade the hand in where it is, unless it shows already, and then repeat the gesture.
  void PlayIndicationClickSimple() { Play("ClickSimple"); }
  void PlayIndicationClickHold() { Play("ClickHold"); }
  void PlayIndicationDoubleClick() { Play("DoubleClick"); }
  void PlayIndicationDoubleTap() { Play("DoubleTap"); }
  void PlayPresentation() { Play("Presentation"); }
  void PlayIndicationDraw() { Play("Draw"); }
  void StopIndication();

  /// Moves the hand to a spot under a camera of its own, whose picture the interface can then show.
  void ChangeHandIndicationToCanvas(int spot);
  void ChangeHandIndicationToWorld();
  /// Null while the hand is in the world.
  std::shared_ptr<RenderTarget> RenderTextureHandIndicationOnCanvas() const;

 private:
  using Gesture = std::pair<Ref<ScriptableEventInt>, const char*>;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  std::array<Gesture, 6> Gestures() const;
  Listener<int> ListenerFor(const char* trigger);
  void MoveToSpot(int spot);
  void Play(std::string trigger);
  void SetShowTime(float seconds);
  Sequence CouStartIndication(std::string trigger);
  Sequence CouStopIndication();

  Ref<Animator> animator;
  Curve acHandAlphaToShow;
  Ref<MeshRenderer> refRenderer;
  Ref<ScriptableEventInt> seHandIndicationPlayIndicationDoubleTap;
  Ref<ScriptableEventInt> seHandIndicationPlayIndicationDoubleClick;
  Ref<ScriptableEventInt> seHandIndicationPlayIndicationClickHold;
  Ref<ScriptableEventInt> seHandIndicationPlayIndicationClickSimple;
  Ref<ScriptableEventInt> seHandIndicationPresentation;
  Ref<ScriptableEventInt> seHandIndicationDraw;
  Ref<ScriptableEventEmpty> seHandIndicationStop;
  float timeToShow = 1;  ///< seconds of a fade
  float actualTimeToShow = 0;
  Ref<Camera> cameraRenderHandIndicationOnCanvas;

  AUTHORED(HandIndicationController, Component,
           (animator, acHandAlphaToShow, refRenderer, seHandIndicationPlayIndicationDoubleTap,
            seHandIndicationPlayIndicationDoubleClick, seHandIndicationPlayIndicationClickHold,
            seHandIndicationPlayIndicationClickSimple, seHandIndicationPresentation, seHandIndicationDraw,
            seHandIndicationStop, timeToShow, arrayWrapperHandIndicationPosition, EnableCameraOrientation,
            StopIndication))
};

}  // namespace varnokast
