#pragma once

#include "game/core/scriptable_value.h"
#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace varnokast {

class Animator;
class Camera;
class CameraMovementMainScreen;

/// The map of the open campaign: a point for each stage, scenery that grows in, and the paths between the stages that
/// are open, drawn each frame.
class ScrollMapCampaing : public Component {
 public:
  static constexpr char Close[] = "Close";

  /// Ends what it is doing, shrinks away and destroys itself.
  void CloseAndDestroyScrollMap();
  CameraMovementMainScreen* RefCameraMovementMainScreenScrollMap();

  /// Brown while a stage is won, pulsing towards red while it waits.
  static Color PulseColor(float t);

 private:
  void OnCreate() override;
  void OnStart() override { running.push_back(StartSequence(CouOpenScrollMap())); }
  void OnUpdate() override;
  void OnDisable() override;
  /// What the closing sequence leaves behind, without its show.
  void DestroyUnseen();

  Sequence CouOpenScrollMap();
  Sequence CouGrowNature(Ref<SceneObject> piece);
  Sequence CouCloseAndDestroyScrollMap();
  /// A scenery piece, and a stage point, on their way out.
  Sequence CouKillNature(SceneObject& piece);
  Sequence CouPointStage(SceneObject& point);
  void DrawWays();

  Ref<SceneObject> transformPointsMissions;  ///< child i stands for stage i
  Ref<SceneObject> transformNature;
  Ref<Animator> refAnimator;
  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  Ref<Camera> cameraMain;
  Ref<CameraMovementMainScreen> refCameraMovementMainScreenScrollMap;
  bool canDrawWay = false;
  int indexLastStageSelected = 0;
  float offsetAnimation = 0;
  float animationSpeed = 1;
  Curve acActualLevel;
  float animationTimeActualLevel = 2;  ///< seconds
  float actualAnimationTimeActualLevel = 0;

  std::vector<SequenceHandle> running;
  bool closing = false;

  AUTHORED(ScrollMapCampaing, Component,
           (transformPointsMissions, transformNature, refAnimator, svActualCameraPositionTarget, cameraMain,
            animationSpeed, acActualLevel, animationTimeActualLevel))
};

}  // namespace varnokast
