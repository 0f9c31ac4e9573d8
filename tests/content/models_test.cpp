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

}  // namespace
}  // namespace varnokast
