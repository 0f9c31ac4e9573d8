/*
 * Draws small scenes and judges them by single pixels, by the share of reddish or greenish pixels
 * and by the number of draw calls. Most tests share a fixture that starts a runtime and adds
 * graphics and a camera to it; a test then adds crates or shapes, takes a screenshot, and finds
 * the pixel of a world point through that same camera. Draw calls are compared with a count taken
 * earlier in the same test, or with a ceiling. The tests on shaders, cameras and crowds start a
 * rig of their own, and the one on cameras runs with no graphics at all.
 */
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/core/drawing/visible_on_view.h"
#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/render/camera_rig.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/scene_lighting.h"
#include "platform/render/shapes/shapes.h"
#include "platform/render/texture.h"
#include "support/crowd.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

constexpr Color kPureRed{1, 0, 0};
constexpr Color kPureGreen{0, 1, 0};

/// A camera that looks straight down on 16 by 16 metres around the origin, at 10 pixels a metre.
class Rendering : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, and the graphics and the camera are
  // added to the runtime that Start has begun, so this order must stay.
  Rig rig;
  Runtime& runtime = rig.Start();
  Graphics& graphics = AddGraphics({160, 160});
  Camera& camera = Add<Camera>();

  Rendering() {
    camera.orthographicSize = 8;
    camera.GetObject().SetPosition({0, 20, 0});
    // Turned this way, +X runs right and +Z runs up the image: a crate at (-4, 0, 3) lands at
    // pixel (80 - 40, 80 + 30), which is (40, 110).
    camera.GetObject().SetRotation(Euler({90, 0, 0}));
  }

  /// A box of the team's colour, `size` metres on each side.
  static Ref<Model> MakeBox(int size) {
    Ref<Model> model = MakeAsset<Model>();
    Build(*model, size);
    return model;
  }

  /// Fills a model with a box of the team's colour, `size` metres on each side.
  static void Build(Model& model, int size) {
    // Doubled braces are literal ones to fmt, so size 2 gives {colors: {team: {team: 1}}, parts:
    // [{box: 2, color: team}]}. Reading it field by field fills a model wherever it lives, also
    // one constructed in place.
    const Node text =
        ParseYaml(fmt::format("{{colors: {{team: {{team: 1}}}}, parts: [{{box: {}, color: team}}]}}", size), "box");
    for (const Field& field : model.Type()->FieldsOf(model)) field.type->read(text[field.name], field.value, {});
  }

  static MeshRenderer& AddCrate(Vec3 position, Color team) {
    MeshRenderer& crate = Add<MeshRenderer>();
    // Made once for each runtime and then shared by its crates; a test that wants another size
    // sets the crate's model afterwards.
    static PerRuntime<Ref<Model>> model;
    if (!*model) *model = MakeBox(2);
    crate.model = *model;
    crate.SetTeamColor(team);
    crate.GetObject().SetPosition(position);
    return crate;
  }

  // The point is projected through the camera's present pose, so the image must have been taken
  // from that same pose.
  Color ColorAt(const Image& image, Vec3 point) const { return image.At(Vec2(camera.ToScreen(point))); }
};

TEST_F(Rendering, CopiesShareADrawCallAndKeepTheirTeamColours) {
  AddCrate({-4, 0, 3}, kPureRed);
  Screenshot(rig);
  const int callsForOne = graphics.DrawCalls();
  AddCrate({4, 0, -3}, kPureGreen);
  AddCrate({0, 0, 0}, kPureRed).GetObject().SetLayer(Layer::Named("UI"));
  // The crate at the origin is on the "UI" layer, which this mask leaves out, so the middle pixel
  // stays black and no draw call is added.
  camera.layers = Layer();

  const Image image = Screenshot(rig);
  EXPECT_TRUE(IsReddish(image.At({40, 110})));
  EXPECT_TRUE(IsGreenish(image.At({120, 50})));
  EXPECT_EQ(image.At({80, 80}).ToHex(), "000000");
  EXPECT_EQ(graphics.DrawCalls(), callsForOne);
}

TEST_F(Rendering, WhatLeavesTheViewIsCulledAndTold) {
  SceneObject& crate = AddCrate({}, kPureRed).GetObject();
  std::vector<bool> notices;
  crate.AddComponent<VisibleOnView>().OnVisible.Add([&](bool visible) { notices.push_back(visible); });
  Screenshot(rig);
  const int callsWithCrate = graphics.DrawCalls();
  // The view reaches 8 metres to each side, so at 30 the crate is wholly outside it.
  crate.SetPosition({30, 0, 0});
  Screenshot(rig);
  EXPECT_EQ(graphics.DrawCalls(), callsWithCrate - 1);
  EXPECT_THAT(notices, testing::ElementsAre(true, false));
}

// A model that is gone may leave its place in memory to a new one, as the models of one scene do to the next's: the new
// one is drawn with its own triangles, not with those that the driver still holds of the old.
TEST_F(Rendering, AModelInThePlaceOfOneGoneIsDrawnAsItself) {
  alignas(Model) std::byte place[sizeof(Model)];
  MeshRenderer& crate = AddCrate({}, kPureRed);
  Model* small = ::new (place) Model();
  Build(*small, 2);
  crate.model = small;
  // A box of 2 metres reaches 1 metre from the centre and misses this point; the box of 12 reaches
  // 6 and covers it.
  EXPECT_EQ(ColorAt(Screenshot(rig), {5, 1, 5}).ToHex(), "000000");
  small->~Model();

  Model* large = ::new (place) Model();
  Build(*large, 12);
  crate.model = large;
  EXPECT_TRUE(IsReddish(ColorAt(Screenshot(rig), {5, 1, 5})));
  // The crate lives on in the runtime after this test's local storage is gone, so it lets go of
  // the model first.
  crate.model = nullptr;
  large->~Model();
}

// Opaque things may be drawn in any order, as the depth test keeps the nearest; what is seen through is laid over what
// came before it, so it keeps the order it came in whatever the sizes.
class SeenThrough : public Rendering, public testing::WithParamInterface<bool> {};

TEST_P(SeenThrough, LiesOverWhatCameBeforeItWhateverTheirSizes) {
  const bool largeFirst = GetParam();
  for (const bool large : {largeFirst, !largeFirst}) {
    MeshRenderer& crate = AddCrate({}, large ? kPureGreen : kPureRed);
    if (large) crate.model = MakeBox(6);
    crate.material = &Material::Named("lit_translucent");
    crate.properties["_Tint"] = Color{1, 1, 1, 0.5f};
  }
  const Color middle = ColorAt(Screenshot(rig), {0, 3, 0});
  // At an alpha of 0.5 the later layer gives half of the pixel and the earlier one only a quarter,
  // so red wins when the large green crate came first.
  EXPECT_EQ(largeFirst, middle.r > middle.g) << middle.ToHex();
}
INSTANTIATE_TEST_SUITE_P(Rendering, SeenThrough, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "LargeFirst" : "SmallFirst";
});

TEST_F(Rendering, FogAndGradingColourTheScene) {
  AddCrate({}, kWhite);
  Lighting& lighting = Add<SceneLighting>().lighting;
  lighting.colorFilter = kPureRed;
  EXPECT_TRUE(IsReddish(ColorAt(Screenshot(rig), {})));
  // Assigning the whole struct also puts the red filter back to its default. The camera is 20
  // metres up, so the crate lies past the fog's end at 10.
  lighting = {.fogColor = kPureGreen, .fogStart = 1, .fogEnd = 10};
  EXPECT_TRUE(IsGreenish(ColorAt(Screenshot(rig), {})));
}

TEST_F(Rendering, WhatIsAloftIsVeiledByTheFogOfWarThatItIsSeenAgainst) {
  // Hidden near the camera, below 20 metres along Z; seen beyond.
  const auto fog = std::make_shared<Texture>(Vec2i(2), TextureFilter::Nearest);
  fog->Upload({}, Vec2i(2), std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0});
  ShaderGlobals::Current().textures["_FogOfWar"] = fog;
  // The texture spans 40 metres, so each of its two rows covers 20 metres of Z.
  ShaderGlobals::Current().values["_FogOfWarScale"] = 1.0f / 40;
  camera.orthographicSize.reset();
  camera.GetObject().SetPosition({16, 20, -10});
  camera.GetObject().LookAt({16, 0, 20});
  // Over hidden ground, but seen against the ground beyond it.
  MeshRenderer& drop = AddCrate({16, 10, 8}, kWhite);
  // The point looked at is (16, 11, 8). From the camera at height 20 and Z -10 the ray falls 9
  // metres over 18, so it meets the ground at Z 30, in the half that is seen.
  const auto brightness = [&] {
    const Color seen = ColorAt(Screenshot(rig), drop.Position() + Vec3(0, 1, 0));
    return seen.r + seen.g + seen.b;
  };
  EXPECT_LT(brightness(), 0.4f) << "by its own place it is hidden";
  drop.material = Material::Named("rain");
  EXPECT_GT(brightness(), 1.2f);
}

TEST_F(Rendering, ACameraDrawsOnDemandThroughAPassAndIsReadBackLater) {
  AddCrate({-4, 0, 4}, kPureRed);
  // Disabled, so that the picture comes from the explicit Render below and not from the frame.
  camera.SetEnabled(false);
  camera.target = std::make_shared<RenderTarget>(Vec2i(16), TextureFilter::Nearest);
  const RenderTarget kept(Vec2i(16));
  camera.onAfterOpaque.Add([&](RenderTarget& drawn) { graphics.Copy(drawn, kept, Material::Named("copy")); });
  camera.Render();

  // Reading back takes further frames, so the task cannot be done before the rig has run.
  const Task<Image> pixels = kept.ReadBack();
  EXPECT_FALSE(pixels.Done());
  rig.RunUntil([&] { return pixels.Done(); }, 1000);
  EXPECT_TRUE(IsReddish(pixels.Result().At({4, 12})));
  // Here a pixel is a metre, so the crate is at (4, 12); red at (4, 4) would mean an image upside
  // down.
  EXPECT_FALSE(IsReddish(pixels.Result().At({4, 4})));
}

TEST_F(Rendering, ShapesAreSizedInMetresAndLastOneFrame) {
  Pen{.color = kPureRed, .thickness = 1}.Ring({}, 5);
  Image image = Screenshot(rig);
  const float wholeRing = ShareOf(image, IsReddish);
  // A ring of radius 5 and thickness 1 covers about 31.4 of the view's 256 square metres, a share
  // of 0.123.
  EXPECT_NEAR(wholeRing, 2 * kPi * 5 / 256, 0.015f);
  EXPECT_FALSE(IsReddish(ColorAt(image, {})));

  Pen{.color = kPureRed, .thickness = 1, .dashes = Dashes{2, 3}}.Ring({}, 5);
  AddCrate({}, kWhite);
  // Both discs lie inside the crate's footprint, below its top, so only the one drawn through
  // obstacles shows. The crate ends 1 metre from the centre and leaves the ring at 4.5 to 5.5
  // uncovered.
  Pen{.color = kPureGreen}.Disc({-0.5f, 0}, 0.4f);
  Pen{.color = kPureGreen, .throughObstacles = true}.Disc({0.5f, 0}, 0.4f);
  image = Screenshot(rig);
  EXPECT_THAT(ShareOf(image, IsReddish) / wholeRing, testing::AllOf(testing::Gt(0.25f), testing::Lt(0.7f)));
  EXPECT_FALSE(IsGreenish(ColorAt(image, {-0.5f, 0, 0})));
  EXPECT_TRUE(IsGreenish(ColorAt(image, {0.5f, 0, 0})));
  EXPECT_EQ(ShareOf(Screenshot(rig), IsReddish), 0);
}

TEST_F(Rendering, ParticlesFlyAndDieOut) {
  const ParticleEmitter& sparks =
      SceneObject::Create("Sparks").AddComponent<ParticleEmitter>([](ParticleEmitter& made) {
        made.duration = 0;
        made.burst = 3;
        made.size = Vec2(2);
        made.acceleration = {30, 0, 0};
        made.colorOverLife.keys = {{0, kPureGreen}};
      });
  // From rest, an acceleration of 30 carries the sparks 3.75 metres in half a second; being 2
  // metres wide, they cover 4.5 and have left the origin.
  rig.Run(0.5f);
  const Image image = Screenshot(rig);
  EXPECT_TRUE(IsGreenish(ColorAt(image, {4.5f, 0, 0})));
  EXPECT_FALSE(IsGreenish(ColorAt(image, {})));
  EXPECT_TRUE(sparks.IsAlive());
  rig.Run(0.6f);
  EXPECT_FALSE(sparks.IsAlive());
}

TEST(Shaders, AnErrorNamesItsFileAndLine) {
  Rig rig({{"shaders/common.glsl", ""},
           {"shaders/odd.glsl", "void main() {\n  nonsense;\n}"},
           {"odd.yaml", "{asset: Material, shader: odd}"}});
  rig.Start();
  Graphics& graphics = AddGraphics({16, 16});
  const RenderTarget source(Vec2i(4)), target(Vec2i(4));
  // The load and the copy are both inside the lambda, so it does not matter which of them compiles
  // the shader. The faulty word is on the second line of odd.glsl, and the number must say so
  // although there is a common.glsl too.
  EXPECT_THAT([&] { graphics.Copy(source, target, Content::Current().Load<Material>("odd")); },
              testing::ThrowsMessage<DataError>(testing::StartsWith("content/shaders/odd.glsl: 0:2")));
}

TEST(Cameras, AnswerWithNoGraphics) {
  Rig rig;
  rig.Start();
  SceneObject& ground = SceneObject::Create("Ground");
  SceneObject& target = SceneObject::Create("Target");
  Camera& camera = Add<Camera>();
  CameraRig& follower = camera.GetObject().AddComponent<CameraRig>();
  follower.follow = target;
  auto& updated = MakeAsset<ScriptableEventEmpty>();
  int updates = 0;
  updated.Subscribe([&] { ++updates; });
  const auto& footprint = ground.AddComponent<CameraRenderBoundsXZ>([&](CameraRenderBoundsXZ& made) {
    made.refCameraToRender = camera;
    made.transformPlaneFloor = ground;
    made.seBoundsRenderUpdated = updated;
  });
  target.SetPosition({50, 0, 50});
  rig.Step(2);

  const Vec3 point{53, 0, 48};
  EXPECT_LT(Distance(*Plane().Hit(camera.RayThrough(Vec2(camera.ToScreen(point)))), point), 1e-3f);
  EXPECT_GT(camera.ToScreen(point).x, 640);
  EXPECT_TRUE(footprint.GetIfWorldPositionCanBeRendered(point));
  EXPECT_FALSE(footprint.GetIfWorldPositionCanBeRendered(point + kUp));
  EXPECT_FALSE(footprint.GetIfWorldPositionCanBeRendered({50, 0, 35}));
  // The second move is only 0.02 metres, yet it raises the event: small moves add up from the last
  // update instead of being measured from frame to frame.
  for (const auto& [x, expected] : {std::pair(50.39f, 1), {50.41f, 2}}) {
    target.SetPosition({x, 0, 50});
    rig.Step(2);
    EXPECT_EQ(updates, expected);
  }

  const Vec3 rest = camera.Position();
  follower.AddImpulse(1, 0.5f);
  rig.Step(2);
  EXPECT_NE(camera.Position(), rest);
  rig.Run(0.5f);
  // Compared exactly, as an impulse that has run out must leave no drift behind.
  EXPECT_EQ(camera.Position(), rest);
}

TEST(Crowds, AreDrawnInstancedWhileTheyMove) {
  Rig rig;
  rig.Start();
  const Graphics& graphics = AddGraphics();
  StageCrowd();
  rig.Run(0.2f);
  const Image before = Screenshot(rig, "crowd");
  EXPECT_LE(graphics.DrawCalls(), 20);
  EXPECT_GT(ShareOf(before, IsReddish), 0.002f);
  // A later frame must differ, or the crowd would be drawn but standing still.
  EXPECT_NE(Screenshot(rig).rgba, before.rgba);
}

}  // namespace
}  // namespace varnokast
