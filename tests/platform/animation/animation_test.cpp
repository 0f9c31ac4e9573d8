/*
 * Checks animation by where a hook ends up and models by the meshes built from them. The animation
 * tests load a small crane into a scene, set parameters or triggers on its animator, run the rig
 * for a while and compare the hook's position with one worked out from the clips. The model test
 * loads pieces put together in YAML and looks at the triangles, normals and team marks of the
 * mesh. Both depend on the exact numbers in the YAML beside them, so a change there changes what
 * is expected.
 */
#include "platform/animation/animator.h"
#include "platform/model/model.h"
#include "platform/render/mesh_renderer.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

using testing::ElementsAre;

// At rest the mast stands at height 1, the jib 1 above it and the hook 2 ahead of the jib, which
// puts the hook at (0, 2, 2). Each clip disturbs one joint, so each leaves its own mark on that
// position.
const std::map<std::string, std::string> kCrane = {{"crane.yaml", R"(
asset: AnimationClip
assets:
  bones:
    asset: Skeleton
    joints: {mast: {at: [0, 1, 0]}, jib: {parent: mast, at: [0, 1, 0]}}
    attachments: {hook: {joint: jib, at: [0, 0, 2]}}
  model: {asset: Model, skeleton: bones}
  rest: {loops: true, events: {Tick: 0.5}}
  raised: {loops: true, tracks: {jib: {move: [[0, 0, 4, 0]]}}}
  swing: {tracks: {mast: {turn: [[0, 0, 0, 0], [0.5, 0, 90, 0]]}}, events: {Clang: 0.5}}
  sink: {tracks: {root: {move: [[0, 0, -1, 0]]}}}
  fold: {tracks: {jib: {scale: [[0, 0.5, 0.5, 0.5]]}}}
  graph:
    asset: AnimationGraph
    states:
      Idle: {clip: rest, blendClip: raised, blendBy: Lift}
      Swing: {clip: swing, speed: Pace}
      Broken: {clip: rest}
    transitions:
      - {to: Broken, when: Broken, fade: 1}
      - {from: [Idle], to: Swing, trigger: Go, fade: 0}
      - {from: [Swing], to: Idle, atEnd: true, fade: 0}
)"},
                                                   {"scenes/Yard.yaml", R"(
objects:
  - components: {MeshRenderer: {model: crane/model}, Animator: {graph: crane/graph}}
    children: [{name: Load, components: {AttachmentPoint: {point: hook}}}]
)"}};

class Animation : public testing::Test {
 protected:
  // The order of these members matters: the runtime is started from the rig, and the animator is
  // looked up in a scene that needs the running runtime.
  Rig rig{kCrane};
  Runtime& runtime = rig.Start();
  Animator& animator = *Scenes().LoadNow("Yard").Root().GetComponentInChildren<Animator>();

  // Switching the load off and on puts it at its attachment point in the pose of this moment. A
  // parameter set just before therefore shows at once, without a frame run in between.
  static Vec3 Hook() {
    SceneObject& load = *FindByName("Load");
    load.SetActive(false);
    load.SetActive(true);
    return load.Position();
  }
};

TEST_F(Animation, ATriggerPlaysAStateThroughAtItsPaceAndMovesWhatIsAttached) {
  // Events and state exits go into one list, so that their order among each other is checked too.
  std::vector<std::string> notices;
  animator.onEvent.Add([&](std::string name) { notices.push_back(name); });
  animator.onStateExit.Add([&](std::string name) { notices.push_back("left " + name); });
  rig.Run(2);
  EXPECT_EQ(Hook(), Vec3(0, 2, 2));

  animator.SetFloat("Pace", 2);
  animator.SetTrigger("Go");
  // At pace 2, 0.4 seconds are 0.8 of clip time, past the last key at 0.5. The mast has made its
  // full quarter turn and carries the hook from (0, 2, 2) to (2, 2, 0).
  rig.Run(0.4f);
  EXPECT_LT(Distance(Hook(), Vec3(2, 2, 0)), 1e-4f);
  // By now the swing has reached its end and returned to Idle. Idle has started over and has not
  // come to its Tick at 0.5 again, which is why the list holds two Ticks and no third.
  rig.Run(0.3f);
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_THAT(notices, ElementsAre("Tick", "Tick", "left Idle", "Clang", "left Swing"));
}

TEST_F(Animation, ClipsBlendFadeAndCanBeReplaced) {
  // Half of the raised clip's lift of 4 is added to the height at rest: 2 + 0.5 * 4 = 4.
  animator.SetFloat("Lift", 0.5f);
  EXPECT_FLOAT_EQ(Hook().y, 4);
  animator.SetBool("Broken", true);
  // Half of the fade of one second has passed, so the height lies midway between 4 in Idle and 2
  // in Broken.
  rig.Run(0.5f);
  EXPECT_NEAR(Hook().y, 3, 0.01f);
  // Brings the time since the change to 1.1 seconds. The fade is over and Broken alone, which
  // plays the clip named rest, decides the pose.
  rig.Run(0.6f);
  // The replacement goes by the clip's name in the graph and shows in the state already playing:
  // the root sinks by 1, and the hook from 2 to 1.
  animator.Override("rest", Content::Current().Load<AnimationClip>("crane/sink"));
  EXPECT_FLOAT_EQ(Hook().y, 1);
  // The jib shrinks to half. Its pivot stays at height 2, and the hook's distance from it goes
  // from 2 to 1.
  animator.Override("rest", Content::Current().Load<AnimationClip>("crane/fold"));
  EXPECT_EQ(Hook(), Vec3(0, 2, 1)) << "a joint shrinks about its pivot, with what hangs on it";
}

TEST_F(Animation, ParametersBeyondTheFirstFewAreKeptApartAndRead) {
  // These names mean nothing to the graph. They take the first places, so that Lift and Broken
  // come after them and a mix-up of places would show in the height.
  for (int other = 0; other < 9; ++other) animator.SetFloat(fmt::format("Other{}", other), 1);
  animator.SetFloat("Lift", 0.5f);
  EXPECT_FLOAT_EQ(Hook().y, 4) << "before the graph has found its parameters";
  animator.SetBool("Broken", true);
  rig.Run(0.5f);
  EXPECT_NEAR(Hook().y, 3, 0.01f) << "through the graph's own places";
  // The index after this one is refused, so a name asked for last holds the highest place there
  // is.
  const size_t last = animator.ParameterNamed("Last");
  EXPECT_THROW(animator.SetFloat(last + 1, 1), std::out_of_range);
}

TEST(Models, AreAssembledFromPiecesAndNameTheirMistakes) {
  Rig rig({{"kit.yaml", R"(
asset: Model
grounded: false
colors: {red: {color: "#FF0000"}, flag: {team: 1}}
pieces:
  post: [{box: 1, color: red}]
assets:
  pair:
    parts:
      - {use: post, at: [2, 0, 0], mirror: X}
      - {use: post, at: [0, 5, 0], from: 1, paint: {red: flag}}
      - {box: 0.5, at: [2, 0.25, 0], color: red}
  tall: {extends: pair, level: 1}
  odd: {parts: [{use: beam}]}
)"}});
  rig.Start();
  // The mirrored post gives boxes at x = 2 and x = -2, with 12 triangles each. The post at height
  // 5 counts from level 1 and is absent here. The half-size box spans heights 0.25 to 0.75, wholly
  // inside the post around it, and is dropped. From -2.5 to 2.5 the width is 5.
  const Mesh& pair = Content::Current().Load<Model>("kit/pair").GetMesh();
  EXPECT_EQ(pair.TriangleCount(), 24u) << "the buried box has no faces";
  EXPECT_EQ(pair.bounds.Size(), Vec3(5, 1, 1));
  for (size_t first = 0; first < pair.indices.size(); first += 3) {
    const auto corner = [&](int index) { return pair.vertices[pair.indices[first + index]].position; };
    // The sign of a corner's x tells which of the two boxes it belongs to, and with it the center
    // that the face must look away from.
    const Vec3 center{std::copysign(2.0f, corner(0).x), 0.5f, 0};
    EXPECT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0) - center), 0) << "looks outwards";
    // A box has eight vertices for its six faces, too few for each face to own its corners. The
    // flat normal of a triangle therefore sits on its last corner, and the order of the indices
    // must be kept.
    const Vec3 facing = Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0)));
    EXPECT_GT(Dot(pair.vertices[pair.indices[first + 2]].normal, facing), 0.999f) << "the last corner has the normal";
  }
  // Level 1 adds the post at height 5, whose red is painted over with the team color. Its eight
  // corners are the ones that carry the full team mark of 255.
  const Mesh& tall = Content::Current().Load<Model>("kit/tall").GetMesh();
  EXPECT_EQ(std::ranges::count(tall.vertices, 255, &MeshVertex::team), 8) << "the faces share the box's corners";
  EXPECT_THAT([] { Content::Current().Load<Model>("kit/odd").GetMesh(); },
              testing::ThrowsMessage<DataError>(testing::StartsWith("content/kit.yaml:14: no kit")));
}

}  // namespace
}  // namespace varnokast
