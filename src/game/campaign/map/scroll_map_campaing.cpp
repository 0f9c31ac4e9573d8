/*
 * Runs the map of the selected campaign, from the growth of its scenery to its removal. On
 * creation each stage point is tied to the stage at the same index; the opening sequence then
 * moves the camera target to the selected stage and sets canDrawWay, which lets the update draw
 * rings and paths every frame. Closing stops the running growth, then either plays a farewell or,
 * if the map is hidden, destroys it at once.
 */
#include "game/campaign/map/scroll_map_campaing.h"

#include "game/campaign/data/so_campaing.h"
#include "game/campaign/map/stage_point_scroll_map.h"
#include "game/shell/home/camera_movement_main_screen.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/shapes/shapes.h"
#include "platform/tween/tween.h"

namespace varnokast {
namespace {

constexpr Color kBrown{0.62f, 0.4f, 0.18f, 1};

/// A scenery piece or a stage point that leaves: a last swell, then nothing.
Sequence PunchThenVanish(Ref<SceneObject> piece) {
  co_await PunchScale(*piece, piece->LocalScale() * 0.5f, 0.25f, 3, 1);
  // The piece can be destroyed while the swell plays, hence the second look at the reference.
  if (piece) co_await ScaleTo(*piece, Vec3(0), 0.25f);
}

}  // namespace

// Runs from kBrown at 0 to {1, 0.3, 0.3} at 1; halfway it is {0.81, 0.35, 0.24}. Values outside 0
// to 1 would leave that range, so DrawWays clamps first.
Color ScrollMapCampaing::PulseColor(float t) { return {0.62f + 0.38f * t, 0.4f - 0.1f * t, 0.18f + 0.12f * t, 1}; }

// Looks the rig up by tag once and keeps it, searching inactive objects too. The result is null if
// there is none, so callers check it.
CameraMovementMainScreen* ScrollMapCampaing::RefCameraMovementMainScreenScrollMap() {
  if (!refCameraMovementMainScreenScrollMap) {
    if (const Ref<SceneObject> rig = FindByTag("CameraMovementMainScreenScrollMap", Search::WithInactive)) {
      refCameraMovementMainScreenScrollMap = rig->GetComponent<CameraMovementMainScreen>();
    }
  }
  return refCameraMovementMainScreenScrollMap.Get();
}

void ScrollMapCampaing::OnCreate() {
  const PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  const std::vector<Ref<SOCampaingStage>>& stages = lobby.soCampaingSelectedByPlayer->arraySoCampaingStages;
  const std::span<SceneObject* const> points = transformPointsMissions->Children();
  if (points.size() != stages.size()) {
    LogError("The map has {} stage points for {} stages", points.size(), stages.size());
  }
  // Stops at the shorter list: five points for seven stages set up the first five.
  for (size_t index = 0; index < stages.size() && index < points.size(); ++index) {
    points[index]->GetComponent<StagePointScrollMap>()->SetupCampaingBotLevel(*stages[index]);
    if (stages[index] == lobby.soCampaingStageSelected) indexLastStageSelected = static_cast<int>(index);
  }
}

Sequence ScrollMapCampaing::CouOpenScrollMap() {
  // Growth starts before the scenery is switched on, so that the pieces are already at scale zero
  // when they could first be seen. The handles are kept so that closing can stop them.
  for (SceneObject* piece : transformNature->Children()) running.push_back(StartSequence(CouGrowNature(*piece)));
  co_await Seconds(0.1f);
  transformNature->SetActive(true);
  co_await Seconds(1);
  if (CameraMovementMainScreen* rig = RefCameraMovementMainScreenScrollMap()) rig->ResetZoomToMin();
  const std::span<SceneObject* const> points = transformPointsMissions->Children();
  // The cast turns a negative index into a huge one, so this single test rejects both ends of the
  // range.
  if (static_cast<size_t>(indexLastStageSelected) < points.size()) {
    svActualCameraPositionTarget->SetValue(points[indexLastStageSelected]->Position());
  }
  co_await Seconds(1);
  // The paths appear only now, about 2.1 seconds after the start.
  canDrawWay = true;
}

Sequence ScrollMapCampaing::CouGrowNature(Ref<SceneObject> piece) {
  // The authored scale must be read before it is set to zero, as it is the target of the growth.
  const Vec3 scale = piece->LocalScale();
  piece->SetLocalScale(Vec3(0));
  // A random wait for each piece makes the scenery come up scattered rather than all at once.
  co_await Seconds(Rng().Range(1.0f, 1.75f));
  if (!piece) co_return;
  co_await ScaleTo(*piece, scale, 0.25f);
  if (piece) co_await PunchScale(*piece, scale * 0.5f, 0.25f, 3, 1);
}

void ScrollMapCampaing::CloseAndDestroyScrollMap() {
  // A growth still running would work against the shrinking, as both set the scale of the same
  // pieces.
  for (SequenceHandle& sequence : running) sequence.Stop();
  running.clear();
  closing = true;
  // The way back from the map hides the map view first, and a hidden map runs no sequence: it goes at once.
  if (!GetObject().IsActive()) return DestroyUnseen();
  StartSequence(CouCloseAndDestroyScrollMap());
}

void ScrollMapCampaing::OnDisable() {
  // Catches a map that is hidden in the middle of its farewell, whose sequence would then never
  // reach its Destroy. Hiding a map that is not closing leaves it in place.
  if (closing) DestroyUnseen();
}

void ScrollMapCampaing::DestroyUnseen() {
  if (CameraMovementMainScreen* rig = RefCameraMovementMainScreenScrollMap()) rig->ResetZoomToMax();
  canDrawWay = false;
  svActualCameraPositionTarget->SetValue({});
  Destroy(GetObject());
}

Sequence ScrollMapCampaing::CouKillNature(SceneObject& piece) { return PunchThenVanish(piece); }

Sequence ScrollMapCampaing::CouPointStage(SceneObject& point) { return PunchThenVanish(point); }

Sequence ScrollMapCampaing::CouCloseAndDestroyScrollMap() {
  if (CameraMovementMainScreen* rig = RefCameraMovementMainScreenScrollMap()) rig->ResetZoomToMax();
  for (SceneObject* piece : transformNature->Children()) StartSequence(CouKillNature(*piece));
  for (SceneObject* point : transformPointsMissions->Children()) StartSequence(CouPointStage(*point));
  canDrawWay = false;
  if (refAnimator) refAnimator->SetTrigger(Close);
  svActualCameraPositionTarget->SetValue({});
  // Gives the farewell animations time to play before the pieces go with the map.
  co_await Seconds(1);
  Destroy(GetObject());
}

void ScrollMapCampaing::OnUpdate() {
  if (!canDrawWay) return;
  const float step = animationSpeed * Time::Delta();
  // The remainder keeps the dashes moving without a jump and the number small: 0.98 plus a step of
  // 0.05 becomes 0.03.
  offsetAnimation = std::fmod(offsetAnimation + step, 1.0f);
  actualAnimationTimeActualLevel = std::fmod(actualAnimationTimeActualLevel + step, animationTimeActualLevel);
  DrawWays();
}

void ScrollMapCampaing::DrawWays() {
  const float pulse = acActualLevel.Evaluate(actualAnimationTimeActualLevel / animationTimeActualLevel);
  const Color pulseColor = PulseColor(std::clamp(pulse, 0.0f, 1.0f));
  // Uses the unclamped pulse, so a curve that overshoots 1 still swells the ring while the colour
  // stays in range.
  const float growth = pulse * 0.025f;

  // The paths lie 5 cm above the world's ground.
  Pen pen{.thickness = 0.0075f, .layer = GetObject().GetLayer(), .placement = Compose(Vec3(0, 0.05f - Pen::kLift, 0))};
  const Dashes dashes{.length = 0.015f, .spacing = 0.0025f, .offset = offsetAnimation};
  const PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  const std::vector<Ref<SOCampaingStage>>& stages = lobby.soCampaingSelectedByPlayer->arraySoCampaingStages;
  const std::span<SceneObject* const> points = transformPointsMissions->Children();
  for (size_t index = 0; index < points.size() && index < stages.size(); ++index) {
    const SOCampaingStage& stage = *stages[index];
    // A closed stage gets neither a ring nor the path that leads to it.
    if (!stage.HaveAllRequeriments()) continue;
    // Open but with no tier won: its ring is dashed, pulses in colour and swells, while a stage
    // with a won tier has a steady brown one.
    const bool waiting = !stage.PlayerHaveAnyDifficultTierCompleted();
    const float extra = waiting ? growth : 0;
    const Vec2 here = XZ(points[index]->Position());
    pen.dashes = waiting ? std::optional(dashes) : std::nullopt;
    pen.color = waiting ? pulseColor : kBrown;
    pen.Ring(here, 0.025f + extra);
    pen.color = kBrown;
    if (index > 0) {
      const Vec2 before = XZ(points[index - 1]->Position());
      // Two points in the same place have no direction, and normalizing a zero vector would give
      // NaN.
      const Vec2 along = glm::distance(here, before) > 1e-5f ? glm::normalize(before - here) : Vec2(0);
      // Runs from the edge of one ring to the edge of the other. For points at x = 0 and x = 1 and
      // no swelling, the line goes from 0.025 to 0.975; extra shortens it as the ring grows.
      pen.Line(before - along * 0.025f, here + along * (0.025f + extra));
    }
    // By the stage itself rather than its number, which a stage of another campaign shares.
    if (lobby.soCampaingStageSelected && lobby.soCampaingStageSelected == stages[index]) {
      pen.dashes = dashes;
      pen.Ring(here, 0.0375f + extra);
    }
  }
}

}  // namespace varnokast
