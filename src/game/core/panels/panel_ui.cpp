/*
 * Animates a panel in and out, together with the veil behind it. ShowPanel stops the running
 * sequence and starts the one for the wanted direction. Both sequences keep their progress in
 * factorTimeAnimation, which is how a panel that is turned round midway continues from there. Look
 * applies each step to the panel and the veil. Only a closing that reaches its end deactivates the
 * object and removes the veil.
 */
#include "game/core/panels/panel_ui.h"

#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

UiRect& Panel::RectTransform() const { return *GetComponent<UiRect>(); }

void Panel::ShowPanel(bool show, bool destroyObject) {
  // Taken once, while still zero. A later call may come in mid-animation, and taking the shrunken
  // scale then would make it the new full size.
  if (IsZero(initScale)) initScale = GetObject().LocalScale();
  if (!canvasGroupAlpha) canvasGroupAlpha = GetComponent<UiGroup>();
  // Both sequences write the same progress, scale and alpha, so the old one must stop before
  // another starts.
  animation.Stop();
  if (show) {
    GetObject().SetActive(true);
    AddImageBackground();
  }
  opening = show;
  closing = !show;
  animation = StartSequence(show ? CouShowPanel() : CouHidePanel(destroyObject));
}

Sequence Panel::CouShowPanel() {
  const SOAnimationsCurvePanelUI& curves = *soAnimationsCurvePanelUI;
  const auto lookAt = [&](float factor) {
    factorTimeAnimation = factor;
    Look(curves.animationCurveEscalaAparecer.Evaluate(factor),
         curves.animationCurveTransparenciaAparecer.Evaluate(factor));
  };
  // Picks up at the stored progress: 0.4 of a 0.5 second opening starts at 0.2, which leaves 0.3
  // seconds to run.
  for (float time = factorTimeAnimation * curves.tiempoAparicion; time <= curves.tiempoAparicion;
       co_await NextFrame()) {
    lookAt(InverseLerp(0, curves.tiempoAparicion, time));
    time += Time::Delta();
  }
  // The loop can stop short of the end. With 0.5 seconds and frames of 0.2, its last step is at
  // 0.4, a factor of 0.8.
  lookAt(1);
  // Raised before the flags change, so a listener still finds IsOpening() true.
  if (seOnPanelShow) seOnPanelShow->ExecuteEvent();
  opening = false;
  open = true;
}

Sequence Panel::CouHidePanel(bool destroyObject) {
  const SOAnimationsCurvePanelUI& curves = *soAnimationsCurvePanelUI;
  // A panel that was already showing without an opening has progress 0. It counts as fully shown,
  // so that it fades out over the whole time.
  for (float time = (factorTimeAnimation == 0 ? 1 : factorTimeAnimation) * curves.tiempoOcultacion; time >= 0;
       co_await NextFrame()) {
    factorTimeAnimation = InverseLerp(0, curves.tiempoOcultacion, time);
    // The hiding curves run forwards while the factor falls: a panel closed at 0.4 enters them at
    // 0.6.
    const float progress = 1 - factorTimeAnimation;
    Look(curves.animationCurveEscalaOcultar.Evaluate(progress),
         curves.animationCurveTransparenciaOcultar.Evaluate(progress));
    time -= Time::Delta();
  }
  if (seOnPanelHide) seOnPanelHide->ExecuteEvent();
  // A listener may have opened it again.
  if (!closing) co_return;
  open = closing = false;
  factorTimeAnimation = 0;
  GetObject().SetActive(false);
  // The veil is a sibling of the panel, not a child, so it would stay behind and go on blocking
  // touches.
  if (imageBackground) DestroyImmediate(imageBackground->GetObject());
  if (destroyObject) DestroyImmediate(GetObject());
}

void Panel::Look(float scale, float alpha) {
  GetObject().SetLocalScale(initScale * scale);
  canvasGroupAlpha->alpha = alpha;
  if (!imageBackground) return;
  const Color veil = soPanelBackgroundConfiguration->colorBackgroundImage;
  // The veil's own alpha is its upper measure: 0.6 at a panel alpha of 0.5 gives 0.3.
  imageBackground->color = veil.WithAlpha(veil.a * alpha);
}

void Panel::AddImageBackground() {
  if (imageBackground || !soPanelBackgroundConfiguration || !soPanelBackgroundConfiguration->showBackgroundImage)
    return;
  SceneObject& veil = SceneObject::Create("BackgroundPanel", GetObject().Parent());
  // Taking the panel's index puts the veil just before it among the siblings, and so behind it.
  veil.SetSiblingIndex(GetObject().SiblingIndex());
  veil.SetLayer(Layer::Named("UI"));
  UiRect& rect = veil.AddComponent<UiRect>();
  rect.anchor = UiAnchor::Fill;
  rect.floating = rect.blocksTouch = true;
  imageBackground = veil.AddComponent<UiImage>();
  imageBackground->sprite = Sprite::OfSurface("solid");
  imageBackground->color = kClear;
  if (!soPanelBackgroundConfiguration->clickOverBackgroundImageClosePanel) return;
  UiButton& button = veil.AddComponent<UiButton>();
  button.pressedScale = 1;
  button.onClick.Add({this, &Panel::ClosePanel});
}

}  // namespace varnokast
