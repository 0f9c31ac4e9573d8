#include "platform/animation/animator.h"
#include "platform/model/assembler.h"
#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

TEST(ShippedModels, AllAssemble) {
  Rig rig;
  rig.Start();
  ContentLibrary& library = Content::Current().Library();
  for (const std::string& file : library.Files("models")) {
    for (const std::string& id : library.IdsIn(file)) {
      if (library.Definition(id).Has("parts"))
        EXPECT_GT(Content::Current().Load<Model>(id).GetMesh().TriangleCount(), 0u) << id;
    }
  }
}

/// Also the contact sheet to judge them by: see `Screenshot`.
TEST(ShippedModels, EveryUnitShowsItsTeamColour) {
  Rig rig;
  rig.Start();
  AddGraphics({1920, 560});
  Camera& camera = Add<Camera>();
  camera.orthographicSize = 4.6f;
  camera.background = Color::Rgb(0x6E9B48);
  camera.GetObject().SetPosition({0, 21, -28});
  camera.GetObject().LookAt({0, 1.2f, 0});

  std::vector<Ref<MeshRenderer>> units;
  for (const auto& [empire, z] : {std::pair("revazaroriv", 3.5f), {"zovezivuzir", -3.5f}}) {
    float x = -14.3f;
    for (const std::string& id : Content::Current().Library().Files(fmt::format("models/{}/units", empire))) {
      const Ref<MeshRenderer> unit = units.emplace_back(Add<MeshRenderer>(id));
      unit->model = Content::Current().Load<Model>(id);
      unit->SetTeamColor({1, 0.1f, 0.1f});
      unit->GetObject().SetPosition({std::exchange(x, x + 2.6f), 0, z});
      unit->GetObject().SetRotation(Euler({0, 155, 0}));
    }
  }
  const Image sheet = Screenshot(rig, "units");
  for (const Ref<MeshRenderer>& unit : units) {
    const Vec2 feet(camera.ToScreen(unit->Position()));
    EXPECT_GT(ShareOf(sheet, IsReddish, Rect{feet - Vec2(50, 20), feet + Vec2(50, 120)}), 0.02f)
        << unit->GetObject().name;
  }
}

TEST(ShippedModels, BuildingsRiseStageByStageOnTheirOwnGround) {
  Rig rig;
  rig.Start();
  for (const char* folder : {"models/revazaroriv/buildings", "models/zovezivuzir/buildings"}) {
    for (const std::string& id : Content::Current().Library().Files(folder)) {
      Model& building = Content::Current().Load<Model>(id);
      building.level = 0;
      const Bounds site = Assemble(building).bounds;
      float height = 0;
      for (building.level = 1; building.level <= 3; ++building.level) {
        const Mesh stage = Assemble(building);
        EXPECT_GT(stage.bounds.Max().y, std::exchange(height, stage.bounds.Max().y)) << id << building.level;
        EXPECT_LE(stage.bounds.extents.x, site.extents.x + 0.1f) << id << building.level;
        EXPECT_LE(stage.TriangleCount(), 1500u) << id << building.level;
      }
    }
  }
}

TEST(ShippedAnimations, AVillagerWorksWhicheverNoticeComesFirstAndStaysDead) {
  Rig rig;
  rig.Start();
  Animator& villager = SceneObject::Create("Villager").AddComponent<Animator>([](Animator& made) {
    made.graph = Content::Current().Load<AnimationGraph>("animations/graphs/villager");
  });
  const auto after = [&](const char* parameter, bool value) {
    villager.SetBool(parameter, value);
    rig.Step(3);
    return villager.StateName();
  };
  EXPECT_EQ(after("TakeGold", true), "Move");
  EXPECT_EQ(after("GrabbingResource", true), "Gold");
  EXPECT_EQ(after("GrabbingResource", false), "Move");
  EXPECT_EQ(after("GrabbingResource", true), "Build");
  EXPECT_EQ(after("TakeWood", true), "Wood");
  EXPECT_EQ(after("Death", true), "Death");
  EXPECT_EQ(after("TakeFood", true), "Death");
}

}  // namespace
}  // namespace varnokast
