#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/core/singleton.h"
#include "platform/base/curve.h"

namespace varnokast {

class UiImage;
class UiText;

/// The stage's switch into and out of cinematic mode, which only conversations throw. What else changes with it (the
/// battle's interface, the computer players' clock) is wired to its events.
class CinematicMode : public Singleton<CinematicMode> {
 public:
  Event<> OnCinematicModeEnabled;
  Event<> OnCinematicModeDisabled;

  void EnableCinematicMode(bool argEnableButtonSkip);
  void DisableCinematicMode();

  AUTHORED(CinematicMode, Component, (OnCinematicModeEnabled, OnCinematicModeDisabled))
};

/// The stage's opening (a fade from black and its title) and the letterbox of cinematic mode, with the skip button.
class PanelCinematicScreen : public PanelUI<PanelCinematicScreen> {
 public:
  /// How far the borders travel between out and in, in points.
  static constexpr float kBorderTravel = 500;

  float timeAnimationScreenIn = 1.5f;  ///< seconds
  Curve acScreenInCinematic;  ///< alpha of the black screen
  Ref<UiImage> imageScreenInCinematic;
  float timeAnimationTextStageTitle = 2.5f;  ///< seconds
  Curve acTextStageTitle;
  Ref<UiText> textStageTitle;
  Ref<UiRect> rectTransformBorderTop;
  Ref<UiRect> rectTransformBorderBottom;
  float timeAnimationBorders = 2;  ///< seconds
  Curve acBordersEntry;  ///< 1 puts the borders beyond the screen, 0 on their anchors
  Ref<SceneObject> goButtonSkip;
  Event<> OnCinematicScreenStart;
  /// 0 when the borders are out, `timeAnimationBorders` when they are in.
  float actualTimeAnimationBorders = 0;

  void EnterModeCinematic(bool argEnableButtonSkip);
  void ExitModeCinematic();
  void ButtonSkipConversation();
  void OnGameReadyToStart();

 private:
  void OnCreate() override;
  void OnEnable() override { OnGameReadyToStart(); }

  Sequence CouFadeIn();
  Sequence CouTitle();
  Sequence CouBorders(bool entering);
  void PlaceBorders();

  SequenceHandle bordersAnimation;
  Vec2 atBorderTop;
  Vec2 atBorderBottom;

  AUTHORED(PanelCinematicScreen, Panel,
           (timeAnimationScreenIn, acScreenInCinematic, imageScreenInCinematic, timeAnimationTextStageTitle,
            acTextStageTitle, textStageTitle, rectTransformBorderTop, rectTransformBorderBottom, timeAnimationBorders,
            acBordersEntry, goButtonSkip, OnCinematicScreenStart, ButtonSkipConversation))
};

}  // namespace varnokast
