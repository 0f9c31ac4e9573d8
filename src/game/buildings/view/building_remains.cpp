/*
 * Builds what is left on screen from copies of a building's scene objects, so nothing here depends
 * on the building once Setup has returned. The destruction runs itself as a sequence from shaking
 * to sinking and then destroys its object. The fog variant does nothing after Setup until its fog
 * component reports full visibility, which removes it. The copy made after a battle has no
 * component to drive it and is simply left in the scene.
 */
#include "game/buildings/view/building_remains.h"

#include "game/battle_ui/particles/particles_handler.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/view/building_view.h"
#include "game/buildings/view/viewer.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera_rig.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"

namespace varnokast {
namespace {

// The copy takes the source's position and rotation in the world, so it appears exactly over the
// original whatever its new parent is.
SceneObject& CopyInPlace(const SceneObject& source, Ref<SceneObject> parent, bool active = true) {
  return Instantiate(
      source, {.parent = parent, .position = source.Position(), .rotation = source.Rotation(), .active = active});
}

void ShowRenderers(const SceneObject& object) {
  for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>(Search::WithInactive))
    renderer->SetEnabled(true);
}

}  // namespace

void BuildingDestruction::Setup(const BuildingView& building) {
  // Both copies hang under this object, so moving or tilting it carries them along. The base stays
  // inactive until Collapse swaps the two.
  goActualBuildRenderInClient = CopyInPlace(building.ActualRendererInClient(), GetObject());
  goBaseBuildRenderInClient = CopyInPlace(building.BaseRenderInClient(), GetObject(), false);
  // Comes after the copying, and the search includes inactive objects, so the hidden base has its
  // renderers on before it is shown.
  ShowRenderers(GetObject());
  PaintInColorOf(building.PlayerIdLogin(), GetObject());
  StartSequence(CouFall());
}

Sequence BuildingDestruction::CouFall() {
  constexpr float kPause = 0.25f;
  constexpr float kFinalHeight = -10;
  SceneObject& ruin = GetObject();
  const Vec3 startPosition = ruin.Position();

  for (float time = 0; time < shakeCurve.Duration(); time += Time::Delta()) {
    const float reach = shakeCurve.Evaluate(time);
    // Every offset is taken from the start position, so the shaking never drifts. A reach of 0.2
    // keeps x and z within 0.2 of it.
    ruin.SetPosition(startPosition + Vec3(Rng().Range(-reach, reach), 0, Rng().Range(-reach, reach)));
    co_await NextFrame();
  }
  co_await Seconds(kPause);
  Collapse();
  co_await Seconds(kPause);

  const Quat tilted = Euler(EulerAngles(ruin.Rotation()) - Vec3(Rng().Range(-maxInclineAngle, maxInclineAngle), 0, 0));
  for (float time = 0; time < destructionTime; time += Time::Delta()) {
    // Taking x and z from the start drops the last shake's offset. From height 0 over 5 seconds,
    // the ruin is at -5 after 2.5 seconds.
    ruin.SetPosition({startPosition.x, Lerp(startPosition.y, kFinalHeight, time / destructionTime), startPosition.z});
    // The share grows to 1 by half of the sinking time, so the ruin is fully tilted after 2.5 of 5
    // seconds and only sinks from then on.
    ruin.SetRotation(Slerp(ruin.Rotation(), tilted, Clamp01(time / (destructionTime / 2))));
    co_await NextFrame();
  }
  Destroy(ruin);
}

void BuildingDestruction::Collapse() {
  goBaseBuildRenderInClient->SetActive(true);
  goActualBuildRenderInClient->SetActive(false);
  audioSourceDestruction->Play();
  const auto play = [this](const WrapperParticlesDestruction& set) {
    // The effect's own position serves as an offset from the ruin.
    ParticlesHandler::Instance->ForceToCreateParticle(set.goParticles, Position() + set.goParticles->Position(),
                                                      Vec3(set.particlesScale));
  };
  // The main list needs at least one entry, because at() throws on an empty vector. The
  // complementary list may be empty.
  play(arrayMainParticleSystemDestruction.at(
      Rng().Range(0, static_cast<int>(arrayMainParticleSystemDestruction.size()))));
  std::ranges::for_each(arrayComplementaryParticleSystemDestruction, play);
  // The camera shakes only when the ruin's position lies within the rendered area.
  if (CameraRenderBoundsXZ::Instance->GetIfWorldPositionCanBeRendered(Position())) {
    CameraMovement::Instance->refCameraRig->AddImpulse(0.3f, 0.5f);
  }
}

void BuildDestructionInFogOfWar::Setup(const BuildingView& building) {
  // Renderers are copied as they are, so a building that was never seen leaves nothing to see.
  CopyInPlace(building.ActualRendererInClient(), GetObject());
  for (const Ref<ParticleEmitter>& smoke : building.GetObject().GetComponentsInChildren<ParticleEmitter>()) {
    // Takes only emitters directly under the building that are visible and still alive; those
    // deeper in its stages are passed over.
    if (smoke->GetObject().Parent() != &building.GetObject() || !smoke->visible || !smoke->IsAlive()) continue;
    CopyInPlace(smoke->GetObject(), GetObject()).GetComponent<ParticleEmitter>()->Play();
  }
  PaintInColorOf(building.PlayerIdLogin(), GetObject());
  // Extents are half sizes, hence the doubling: an extent of 2 gives a side of 4.
  refUnitBoundsStaticFogWar->SetSizeBounds(building.refBuilding->boundsBuilding.extents * 2.0f);
  // Subscribed before the component is enabled, so no report of visibility can come too early for
  // Vanish.
  refUnitBoundsStaticFogWar->OnFullVisible.Add({this, &BuildDestructionInFogOfWar::Vanish});
  refUnitBoundsStaticFogWar->SetEnabled(true);
}

void CreateBuildingAfterBattleFinished::Setup(const BuildingView& building) {
  for (const SceneObject* part : {&building.ActualRendererInClient(), &*building.goSpriteMiniMap}) {
    // Without a parent the copy does not go away with the building.
    SceneObject& copy = CopyInPlace(*part, nullptr);
    ShowRenderers(copy);
    PaintInColorOf(building.PlayerIdLogin(), copy);
  }
}

}  // namespace varnokast
