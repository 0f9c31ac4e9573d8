#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"
#include "platform/base/curve.h"
#include "platform/ui/ui_color.h"

namespace varnokast {

class UiGroup;
class UiImage;
class UiRect;

/// How panels come and go. Each curve runs over the animation's progress, from 0 to 1.
class SOAnimationsCurvePanelUI : public Asset {
 public:
  Curve animationCurveEscalaAparecer;
  Curve animationCurveTransparenciaAparecer;
  float tiempoAparicion = 0.5f;  ///< seconds
  Curve animationCurveEscalaOcultar;
  Curve animationCurveTransparenciaOcultar;
  float tiempoOcultacion = 0.5f;

  AUTHORED(SOAnimationsCurvePanelUI, Asset,
           (animationCurveEscalaAparecer, animationCurveTransparenciaAparecer, tiempoAparicion,
            animationCurveEscalaOcultar, animationCurveTransparenciaOcultar, tiempoOcultacion))
};

/// The veil behind a panel, which keeps touches from what it covers.
class SOPanelBackgroundConfiguration : public Asset {
 public:
  bool showBackgroundImage = false;
  UiColor colorBackgroundImage;
  bool clickOverBackgroundImageClosePanel = false;

  AUTHORED(SOPanelBackgroundConfiguration, Asset,
           (showBackgroundImage, colorBackgroundImage, clickOverBackgroundImageClosePanel))
};

/// A screen or panel that opens and closes with an animation. A new call goes on from wherever the last had got to.
class Panel : public Component {
 public:
  Ref<SOAnimationsCurvePanelUI> soAnimationsCurvePanelUI;
  Ref<SOPanelBackgroundConfiguration> soPanelBackgroundConfiguration;
  Ref<UiGroup> canvasGroupAlpha;  ///< its object's own, unless set
  /// Raised when the animation has ended.
  Ref<ScriptableEventEmpty> seOnPanelShow;
  Ref<ScriptableEventEmpty> seOnPanelHide;

  void OpenPanel() { ShowPanel(true, false); }
  /// Its object is deactivated at the end.
  void ClosePanel() { ShowPanel(false, false); }
  void ClosePanelAndDestroyIt() { ShowPanel(false, true); }
  /// Closes it if it is open or opening.
  void CloseIfShown() {
    if (IsOpen() || IsOpening()) ClosePanel();
  }
  void ShowPanel(bool show, bool destroyObject);

  /// From the end of an opening to the end of a closing.
  bool IsOpen() const { return open; }
  bool IsOpening() const { return opening; }
  bool IsClosing() const { return closing; }
  UiRect& RectTransform() const;

 private:
  Sequence CouShowPanel();
  Sequence CouHidePanel(bool destroyObject);
  void Look(float scale, float alpha);
  void AddImageBackground();

  Vec3 initScale;
  float factorTimeAnimation = 0;  ///< 1 when fully shown
  SequenceHandle animation;
  Ref<UiImage> imageBackground;
  bool open = false;
  bool opening = false;
  bool closing = false;

  AUTHORED(Panel, Component,
           (soAnimationsCurvePanelUI, soPanelBackgroundConfiguration, canvasGroupAlpha, seOnPanelShow, seOnPanelHide,
            OpenPanel, ClosePanel, ClosePanelAndDestroyIt))
};

/// The one panel of its class in the loaded scenes.
template <class T>
class PanelUI : public Panel {
 public:
  static inline const FoundInScene<T> Instance{"Panel UI"};

  static Ref<T> FindInstanceInScene() { return FindByType<T>(); }
};

}  // namespace varnokast
