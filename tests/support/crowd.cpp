/*
 * Builds a fixed scene with a heavy load of animated models, shadows and trees. One helper places
 * each model, and the stage then adds what sets it apart: scale, team colour or animator.
 */
#include "support/crowd.h"

#include "game/core/drawing/blob_shadows.h"
#include "platform/animation/animator.h"
#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/rig.h"

namespace varnokast {
namespace {

// The path under "models/" also becomes the object's name. The object is returned for the caller
// to alter.
SceneObject& PlaceInCrowd(const std::string& model, Vec3 position, float heading) {
  SceneObject& object = SceneObject::Create(model);
  object.SetPosition(position);
  object.SetRotation(Euler({0, heading, 0}));
  object.AddComponent<MeshRenderer>().model = Content::Current().Load<Model>("models/" + model);
  object.AddComponent<DrawBlobShadow>().ShadowRadius = 0.7f;
  return object;
}

}  // namespace

void StageCrowd() {
  SceneObject& eye = Add<Camera>("Camera").GetObject();
  eye.SetPosition({0, 52, -44});
  eye.LookAt({0, 0, -2});
  Instantiate(Content::Current().Load<SceneObject>("drawing/blob_shadows"));
  SceneObject& ground = PlaceInCrowd("nature/meadow", {}, 0);
  ground.SetLocalScale({9, 1, 9});
  // The helper gives a shadow to whatever it places, and the ground needs none.
  Destroy(ground.GetComponent<DrawBlobShadow>());

  const char* const kKinds[] = {"swordsman", "spearman", "archer", "skirmisher"};
  for (int index = 0; index < 400; ++index) {
    const bool west = index < 200;
    // Ten ranks of twenty on each side, fifty soldiers of a kind in a row. Soldier 257 is in the
    // east, a spearman (257 / 50 % 4 = 1), at x = 2.7 * 1.3 = 3.51 and z = 7 * 1.3 = 9.1.
    SceneObject& soldier = PlaceInCrowd(
        fmt::format("{}/units/{}", west ? "revazaroriv" : "zovezivuzir", kKinds[index / 50 % 4]),
        Vec3((index / 20 % 10 + 0.7f) * (west ? -1.3f : 1.3f), 0, (index % 20 - 10) * 1.3f), west ? 90 : -90);
    soldier.GetComponent<MeshRenderer>()->SetTeamColor(Color::Rgb(west ? 0x3F7FE0 : 0xD0392F));
    Animator& animator = soldier.AddComponent<Animator>(
        [](Animator& made) { made.graph = Content::Current().Load<AnimationGraph>("animations/graphs/swordsman"); });
    animator.SetFloat("WalkSpeed", 1);
    // Slightly different speeds keep the soldiers from walking in step.
    animator.speed = Rng().Range(0.8f, 1.2f);
  }
  for (int index = 0; index < 600; ++index) {
    // Odd trees go east and even ones west, from 17 outwards, clear of the last rank at 12.61.
    const Vec3 place{Rng().Range(17.0f, 33.0f) * (index % 2 ? 1 : -1), 0, Rng().Range(-14.0f, 28.0f)};
    PlaceInCrowd("nature/trees/fir", place, Rng().Range(0.0f, 360.0f));
  }
}

}  // namespace varnokast
