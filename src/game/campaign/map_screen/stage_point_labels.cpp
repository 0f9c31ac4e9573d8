/*
 * Keeps a name on the screen over each stage point. A search at intervals drops the labels whose
 * point is gone and adds those for new points; each late update then places the labels through the
 * camera.
 */
#include "game/campaign/map_screen/stage_point_labels.h"

#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/map/stage_point_scroll_map.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void StagePointLabels::FindPoints() {
  std::erase_if(labels, [](const Label& label) {
    if (label.point) return false;
    if (label.text) Destroy(label.text->GetObject());
    return true;
  });
  for (const Ref<StagePointScrollMap>& point : FindAllByType<StagePointScrollMap>()) {
    // A point that has no stage yet is passed over, and a later search picks it up.
    if (!point->Stage() || std::ranges::any_of(labels, [&](const Label& label) { return label.point == point; }))
      continue;
    UiText& text = Instantiate(prefabLabel, {.parent = GetObject()});
    text.SetText(point->Stage()->StageName());
    labels.push_back({point, text});
  }
}

void StagePointLabels::OnLateUpdate() {
  // The wait starts at nought, so the first update searches at once.
  if ((untilSearch -= Time::Delta()) <= 0) {
    untilSearch = secondsBetweenSearches;
    FindPoints();
  }
  const Ref<Camera> camera = Camera::Main();
  for (const Label& label : labels) {
    if (!label.text) continue;
    // Without a point or a camera this is zero, so the depth test below fails and the camera is
    // not used.
    const Vec3 pixel =
        label.point && camera ? camera->ToScreen(label.point->Position() + kUp * heightAbovePoint) : Vec3();
    // Only where the point can be seen, in front of the camera, and the whole name with it.
    UiRect& rect = *label.text->GetComponent<UiRect>();
    bool shown = label.point && label.point->GetObject().IsActive() && pixel.z > 0;
    if (shown) {
      // The label is moved even if it ends up hidden, since its rectangle is measured at the new
      // place.
      rect.SetScreenPosition(Vec2(pixel));
      const Rect screen{Vec2(0), camera->PixelSize()};
      const Rect named = rect.ScreenRect();
      // A name reaching from x = -5 to 40 is cut to 0 to 40, differs from its own rectangle and is
      // hidden.
      shown = named.Intersection(screen) == named;
    }
    label.text->GetObject().SetActive(shown);
  }
}

void StagePointLabels::OnDisable() {
  for (const Label& label : labels) {
    if (label.text) label.text->GetObject().SetActive(false);
  }
}

}  // namespace varnokast
