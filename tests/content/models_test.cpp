/*
 * Checks models and animations by assembling them, posing them and measuring rendered pictures.
 * Exactly and AtLevel make separate copies of a model at a generation or building stage; Sheet
 * sets those copies out in a grid, takes one picture and measures the team colour round each
 * figure. The unit, building and animation tests fill such sheets, so they produce contact sheets
 * as well as results. Other tests work without a sheet: they compare triangle counts and bounds,
 * or step an animator through its states. Each sheet gets a rig of its own, so figures from one do
 * not appear in the next.
 */
#include "content/checks.h"
#include "game/units/view/unit_visual_upgrades_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/attachment_point.h"
#include "platform/model/assembler.h"
#include "platform/model/model.h"
#include "platform/model/skeleton.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

using testing::ElementsAre;

class ShippedModels : public ContentTest {};
class ShippedAnimations : public ContentTest {};

TEST_F(ShippedModels, AllAssemble) {
  Rig rig;
  rig.Start();
  ContentLibrary& library = Content::Current().Library();
  for (const std::string& file : library.Files("models")) {
    for (const std::string& id : library.IdsIn(file)) {
      // Definitions without parts have nothing to assemble and are passed over.
      if (library.Definition(id).Has("parts"))
        EXPECT_GT(Content::Current().Load<Model>(id).GetMesh().TriangleCount(), 0u) << id;
    }
  }
}

constexpr const char* kEmpires[] = {"revazaroriv", "zovezivuzir"};
constexpr float kPlayZoom = 28;  ///< pixels a metre, as the battle camera shows the field on a 1280 by 720 screen
constexpr const char* kFootSoldiers[] = {"swordsman", "spearman", "archer", "skirmisher", "villager"};
// The limit for body and helmet together, not for the body alone.
constexpr size_t kFootSoldierTriangles = 260;
constexpr Color kTeam = Color::Rgb(0xE0281E);

/// The pose of a model at one moment of a clip.
void PoseAt(const AnimationClip& clip, float time, const Model& model, std::vector<AffineRows>& matrices) {
  // Begins with one default pose for each joint and adds the clip at full weight, so the result
  // depends on this clip and time alone. The caller's vector is filled so that it can be reused.
  std::vector<JointPose> pose(model.skeleton->JointCount());
  clip.AddPose(*model.skeleton, time, 1, pose);
  PoseMatrices(*model.skeleton, pose, matrices);
}

/// Holds a model still at one moment of a clip.
class StillPose : public Component, public PoseSource {
 public:
  Ref<AnimationClip> clip;
  float time = 0;

  // The span looks into the component's own matrices, so it holds until the next call or the
  // component's end. Without a clip or a skeleton it is empty.
  std::span<const AffineRows> Pose(const Model& model) override {
    if (!clip || !model.skeleton) return {};
    PoseAt(*clip, time, model, matrices);
    return matrices;
  }

 private:
  std::vector<AffineRows> matrices;
};

/// A model's own copy at a level.
Model& Exactly(const std::string& id, int level) {
  Model& model = Content::Current().Load<Model>(id);
  // Assembling reads the level from the model, and the loaded model is shared, so its level is
  // changed just for the assembly and put back afterwards.
  const int kept = std::exchange(model.level, level);
  Model& copy = MakeAsset<Model>();
  // Assembling yields only the mesh. What else a figure needs to stand and be posed is copied by
  // hand, so a new field of that sort has to be added here.
  copy.skeleton = model.skeleton;
  copy.grounded = model.grounded;
  copy.SetMesh(Assemble(model));
  model.level = kept;
  return copy;
}

/// A model's own copy at a level, or none where that level looks like the one below.
Model* AtLevel(const std::string& id, int level) {
  Model& copy = Exactly(id, level);
  // Level 0 has nothing below it and counts as different.
  if (level == 0) return &copy;
  const Mesh& mesh = copy.GetMesh();
  const Mesh& below = Exactly(id, level - 1).GetMesh();
  // Two levels look the same if the number of vertices, the size of the bounds and the colours in
  // order all agree. A recoloured part is enough to tell them apart; moving a vertex within the
  // same bounds is not.
  const bool same = mesh.vertices.size() == below.vertices.size() && mesh.bounds.Size() == below.bounds.Size() &&
                    std::ranges::equal(mesh.vertices, below.vertices, {}, &MeshVertex::color, &MeshVertex::color);
  return same ? nullptr : &copy;
}

/// The id of what a kind of soldier wears on its head, or nothing.
std::string HelmetOf(const std::string& empire, const std::string& kind) {
  const std::string id = fmt::format("models/{}/helmets/{}", empire, kind);
  // The ids are searched first because not all kinds have a helmet; callers take the empty string
  // as none.
  const std::vector<std::string> ids = Content::Current().Library().IdsIn(fmt::format("models/{}/helmets", empire));
  return std::ranges::count(ids, id) > 0 ? id : "";
}

/// A sheet of models laid on a grid of cells, seen as the battle camera sees them. With VARNOKAST_SCREENSHOTS set, it
/// is saved there: see docs/models.md.
class Sheet {
 public:
  // The label names the figure in failures, and its "@level" ending also tells the building test
  // which stage it is.
  struct Cell {
    Ref<MeshRenderer> renderer;
    std::string label;
  };

  // The cell is in metres and the zoom in pixels a metre.
  Sheet(Vec2 cell, float zoom) : cell(cell), zoom(zoom) {}

  MeshRenderer& Add(int column, int row, Model& model, std::string label) {
    // Qualified because the member of the same name hides the free function. The label is used
    // here first and moved into the cell only afterwards.
    MeshRenderer& renderer = varnokast::Add<MeshRenderer>(label);
    renderer.model = &model;
    renderer.SetTeamColor(kTeam);
    renderer.GetObject().SetPosition({column * cell.x, 0, -row * cell.y});
    renderer.GetObject().SetRotation(Euler({0, 155, 0}));
    cells.push_back({renderer, std::move(label)});
    // The sheet grows to the furthest cell used, and Take sizes the picture from that, so all
    // figures must be added before it.
    columns = std::max(columns, column + 1);
    rows = std::max(rows, row + 1);
    return renderer;
  }

  /// Hangs a model on one of the attachments of a cell's figure.
  void Hang(MeshRenderer& figure, const std::string& point, Model& model) {
    SceneObject& hung = SceneObject::Create(point);
    hung.SetParent(&figure.GetObject(), false);
    hung.AddComponent<AttachmentPoint>([&](AttachmentPoint& made) { made.point = point; });
    hung.AddComponent<MeshRenderer>([&](MeshRenderer& made) {
      made.model = &model;
      made.SetTeamColor(kTeam);
    });
  }
  void Hang(MeshRenderer& figure, const std::string& point, const std::string& item) {
    Hang(figure, point, Content::Current().Load<Model>("models/items/" + item));
  }

  Image Take(Rig& rig, const std::string& name) {
    // Cells go right and away; the camera looks along +Z, 50 degrees down, like the battle's.
    const Vec2 size((columns + 0.4f) * cell.x, (rows + 0.9f) * cell.y * 0.77f);
    const Vec2i pixels = Vec2i(size * zoom);
    AddGraphics(pixels);
    // Kept because TeamShare projects through it, so Take has to come first.
    camera = &varnokast::Add<Camera>();
    // The orthographic size is half the visible height, which keeps the picture at exactly the
    // zoom asked for.
    camera->orthographicSize = size.y / 2;
    camera->background = Color::Rgb(0x6E9B48);
    const Vec3 middle((columns - 1) * cell.x / 2, 0.9f, -(rows - 1) * cell.y / 2);
    // 34.5 up and 29 back is the slope of 50 degrees that the size above counts on.
    camera->GetObject().SetPosition(middle + Vec3(0, 34.5f, -29));
    camera->GetObject().LookAt(middle);
    return Screenshot(rig, name);
  }

  /// The share of team colour about a cell's figure.
  float TeamShare(const Image& sheet, const Cell& at) const {
    // Measures a box round the feet rather than the whole cell, so that neighbours stay out. For a
    // cell of 3.2 by 3 m at a zoom of 28 it reaches 36 pixels to either side, 50 one way along the
    // height and 15 the other. IsReddish suits the red of kTeam; another team colour would need
    // another test.
    const Vec2 feet(camera->ToScreen(at.renderer->Position()));
    const Vec2 reach = Vec2(cell.x * 0.4f, cell.y * 0.6f) * zoom;
    return ShareOf(sheet, IsReddish, Rect{feet - Vec2(reach.x, reach.y * 0.3f), feet + Vec2(reach.x, reach.y)});
  }

  std::vector<Cell> cells;

 private:
  Vec2 cell;
  float zoom;
  int columns = 0;
  int rows = 0;
  Camera* camera = nullptr;
};

/// The three sets of a villager's work: a head, a tool and a pack each.
std::array<std::array<std::string, 3>, 3> VillagerGear(const std::string& empire) {
  // The outer index is the generation. The inner order of head, tool and pack is relied on where
  // the set is unpacked.
  const bool legion = empire == "revazaroriv";
  return {
      {{legion ? "straw_head" : "bandaged_head", legion ? "axe" : "bone_axe", legion ? "wood_pack" : "deadwood_pack"},
       {legion ? "bearded_head" : "candle_head", legion ? "pick" : "bone_pick", legion ? "gold_pack" : "urn_pack"},
       {legion ? "scarf_head" : "digger_head", legion ? "sickle" : "scythe", legion ? "food_pack" : "sack_pack"}}};
}

/// Also the contact sheets of units and their generations, at play zoom and close.
TEST_F(ShippedModels, EveryGenerationShowsItsTeamColourAndItsOwnGear) {
  // The same sheet is made twice, the second time at 84 pixels a metre. Only the play zoom is
  // measured, since the colour has to show at that size.
  for (const auto& [name, zoom] : {std::pair("units", kPlayZoom), {"units_close", 3 * kPlayZoom}}) {
    Rig rig;
    rig.Start();
    Sheet sheet({3.2f, 3}, zoom);
    // A column for each kind, whichever empire has it.
    std::vector<std::string> kinds;
    for (const char* empire : kEmpires) {
      for (const std::string& id : Content::Current().Library().Files(fmt::format("models/{}/units", empire))) {
        // A kind that both empires have gets one column, so its two versions stand in line.
        if (std::ranges::count(kinds, id.substr(id.rfind('/') + 1)) == 0) kinds.push_back(id.substr(id.rfind('/') + 1));
      }
    }
    int row = 0;
    for (const char* empire : kEmpires) {
      std::vector<std::string> ids = Content::Current().Library().Files(fmt::format("models/{}/units", empire));
      if (std::string(empire) == "zovezivuzir") ids.push_back("models/neutral/mini_boss");
      for (const std::string& id : ids) {
        const std::string kind = id.substr(id.rfind('/') + 1);
        // A kind that is not among those gathered, as the boss is unless a units folder has one of
        // that name, is found at the end and so takes the column after the last.
        const int column = std::ranges::find(kinds, kind) - kinds.begin();
        const bool villager = kind == "villager";
        for (int level = 0; level < 3; ++level) {
          const std::string worn = HelmetOf(empire, kind);
          // Leaves a cell empty when neither the body nor the helmet changes at this level. A
          // villager gets all three, because its gear changes even though its body does not.
          if (!villager && level > 0 && !AtLevel(id, level) && (worn.empty() || !AtLevel(worn, level))) continue;
          // A villager's body stays at level 0; its generations differ in the gear hung on it
          // below.
          Model& model = Exactly(id, villager ? 0 : level);
          Model* helmet = worn.empty() ? nullptr : &Exactly(worn, level);
          MeshRenderer& figure = sheet.Add(column, row + level, model, fmt::format("{}@{}", id, level));
          if (helmet) sheet.Hang(figure, "head", *helmet);
          if (std::ranges::count(kFootSoldiers, kind) > 0) {
            const size_t helmetTriangles = helmet ? helmet->GetMesh().TriangleCount() : 0;
            EXPECT_LE(model.GetMesh().TriangleCount() + helmetTriangles, kFootSoldierTriangles) << id << level;
          }
          if (!villager) continue;
          const auto [head, tool, pack] = VillagerGear(empire)[level];
          sheet.Hang(figure, "head", head);
          sheet.Hang(figure, "handR", tool);
          sheet.Hang(figure, "back", pack);
        }
      }
      // Each empire takes three rows, one for each level, even where cells stay empty.
      row += 3;
    }
    const Image image = sheet.Take(rig, name);
    if (zoom != kPlayZoom) continue;
    // At least 2% of the box must be team colour: about 94 of the roughly 4700 pixels of a unit's
    // box.
    for (const Sheet::Cell& cell : sheet.cells) EXPECT_GT(sheet.TeamShare(image, cell), 0.02f) << cell.label;
  }
}

TEST_F(ShippedModels, ASoldierWearsTheOneHelmetOfItsGenerationOnItsHead) {
  Rig rig;
  rig.Start();
  AddGraphics();
  for (const char* empire : kEmpires) {
    const Ref<SceneObject> unit =
        Content::Current().FindTemplate(fmt::format("empires/{}/units/spearman/unit", empire));
    // What the menus copy of a unit: its model.
    SceneObject& figure = Instantiate(*unit->Find("Model"));
    // The controller comes along with the copied model, so the levels can be set without the rest
    // of the unit.
    const auto& upgrades = *figure.GetComponent<UnitVisualUpgradesController>();
    // Lists each renderer under the helmet at the time of the call. A leftover helmet gives a
    // second entry and a missing one gives none, and both fail the match for exactly one.
    const auto worn = [&] {
      std::vector<std::string> models;
      for (const Ref<MeshRenderer>& renderer : figure.Find("Helmet")->GetComponentsInChildren<MeshRenderer>()) {
        models.push_back(
            fmt::format("{} triangles at {}", renderer->model->GetMesh().TriangleCount(), renderer->model->level));
      }
      return models;
    };
    const std::string helmet = fmt::format("models/{}/helmets/spearman", empire);
    // Going down from 2 to 0 and up again shows that the old helmet is replaced, not just added
    // to. Level 5 is past the last generation and must show helmet 2.
    for (const int level : {2, 0, 1, 5}) {
      upgrades.SetUnitVisualsToLevel(level);
      const int shown = std::min(level, 2);
      const size_t triangles = Exactly(helmet, shown).GetMesh().TriangleCount();
      EXPECT_THAT(worn(), ElementsAre(fmt::format("{} triangles at {}", triangles, shown))) << empire << level;
    }
    // The position is read only after a step has run with the helmet attached.
    rig.Step();
    const Vec3 head = figure.Find("Helmet")->Position();
    EXPECT_GT(head.y, 1) << "on the head, not at the feet";

    // Icons and portraits draw one model, so theirs wear the helmet.
    for (const std::string& id : Content::Current().Library().IdsIn(fmt::format("models/{}/helmets", empire))) {
      const std::string kind = id.substr(id.rfind('/') + 1);
      const auto& portrait = Content::Current().Load<Model>(fmt::format("models/{}/portraits/{}", empire, kind));
      const auto& body = Content::Current().Load<Model>(fmt::format("models/{}/units/{}", empire, kind));
      // A portrait is one model, so having more triangles than the body is the sign that the
      // helmet is part of it.
      EXPECT_GT(portrait.GetMesh().TriangleCount(), body.GetMesh().TriangleCount()) << kind;
    }
  }
}

/// Also the contact sheets of buildings, a row for each stage.
TEST_F(ShippedModels, EveryFinishedBuildingShowsItsTeamColour) {
  for (const char* empire : kEmpires) {
    Rig rig;
    rig.Start();
    Sheet sheet({8, 8.5f}, kPlayZoom);
    int column = 0;
    for (const std::string& id : Content::Current().Library().Files(fmt::format("models/{}/buildings", empire))) {
      for (int level = 0; level < 4; ++level) {
        // The finished stage goes in row 0 and the site in row 3. A stage that looks like the one
        // below leaves its cell empty.
        if (Model* model = AtLevel(id, level)) sheet.Add(column, 3 - level, *model, fmt::format("{}@{}", id, level));
      }
      ++column;
    }
    const Image image = sheet.Take(rig, fmt::format("buildings_{}", empire));
    for (const Sheet::Cell& cell : sheet.cells) {
      // Only stage 3 is finished; the earlier ones may lack the team colour.
      if (cell.label.ends_with("@3")) EXPECT_GT(sheet.TeamShare(image, cell), 0.02f) << cell.label;
    }
  }
}

/// The moments of a clip to show: for an attack the wind-up, the blow and after.
std::vector<float> MomentsOf(const AnimationClip& clip) {
  // Times run from 0 to 1 over the clip. A loop ends where it began, so its moments stop at 0.66,
  // while a clip that plays once is shown up to its final pose at 1.
  if (clip.loops) return {0, 0.33f, 0.66f};
  if (clip.events.Find("Hit")) return {0.42f, 0.6f, 0.8f};
  return {0.25f, 0.6f, 1};
}

/// The contact sheets of animations: a row for each kind, and three moments of each of its clips.
TEST_F(ShippedAnimations, EveryClipOfEveryKindPosesItsModel) {
  for (const char* empire : kEmpires) {
    Rig rig;
    rig.Start();
    Sheet sheet({3.4f, 4.2f}, 1.5f * kPlayZoom);
    int row = 0;
    for (const std::string& id : Content::Current().Library().Files(fmt::format("models/{}/units", empire))) {
      const std::string kind = id.substr(id.rfind('/') + 1);
      const auto& graph = Content::Current().Load<AnimationGraph>("animations/graphs/" + kind);
      std::vector<Ref<AnimationClip>> clips;
      for (const auto& [state, played] : graph.states) {
        for (const Ref<AnimationClip>& clip : {played.clip, played.blendClip}) {
          // States can share clips and need not have a blend clip, so empty and repeated ones are
          // left out.
          if (clip && std::ranges::count(clips, clip) == 0) clips.push_back(clip);
        }
      }
      // Soldiers are shown in their last generation. The villager's body is the same in all of
      // them, so it stays at 0.
      const int last = kind == "villager" ? 0 : 2;
      Model* model = &Exactly(id, last);
      const std::string worn = HelmetOf(empire, kind);
      int column = 0;
      for (const Ref<AnimationClip>& clip : clips) {
        // A clip whose tracks name none of the skeleton's joints would leave this kind standing still; an engine may
        // idle so.
        bool moves = false;
        std::vector<AffineRows> pose;
        for (float time = 0; time <= 1; time += 0.1f) {
          PoseAt(*clip, time, *model, pose);
          // A joint that the clip leaves alone yields the identity matrix, so one matrix that
          // differs, at any of the sampled times, proves that the clip moves this skeleton.
          moves |= std::ranges::any_of(pose, [](const AffineRows& joint) { return joint != RowsOf(Mat4()); });
        }
        EXPECT_TRUE(moves || clip->Name() == "idle") << id << " " << clip->Name();
        for (const float time : MomentsOf(*clip)) {
          // The column runs on across clips, three for each, so five clips fill fifteen columns of
          // the kind's row.
          MeshRenderer& figure = sheet.Add(column++, row, *model, fmt::format("{} {} {}", id, clip->Name(), time));
          // Each figure has its own pose source, which lets copies of one model hold different
          // moments in the same picture.
          StillPose& pose = figure.GetObject().AddComponent<StillPose>();
          pose.clip = clip;
          pose.time = time;
          figure.poseSource = &pose;
          if (!worn.empty()) sheet.Hang(figure, "head", Exactly(worn, last));
          if (kind != "villager") continue;
          sheet.Hang(figure, "head", VillagerGear(empire)[0][0]);
          const std::map<std::string, std::string> tools = {
              {"chop", "axe"}, {"dig", "pick"}, {"reap", "sickle"}, {"hammer", "hammer"}};
          // The check comes first because looking up a missing key throws. A clip without a tool,
          // such as a walk, shows empty hands.
          if (tools.contains(clip->Name())) sheet.Hang(figure, "handR", tools.at(clip->Name()));
        }
      }
      ++row;
    }
    sheet.Take(rig, fmt::format("animations_{}", empire));
  }
}

TEST_F(ShippedModels, BuildingsRiseStageByStageOnTheirOwnGround) {
  Rig rig;
  rig.Start();
  for (const char* folder : {"models/revazaroriv/buildings", "models/zovezivuzir/buildings"}) {
    for (const std::string& id : Content::Current().Library().Files(folder)) {
      Model& building = Content::Current().Load<Model>(id);
      building.level = 0;
      // Stage 0 is the bare site, and its bounds are the plot that the later stages have to stay
      // on.
      const Bounds site = Assemble(building).bounds;
      float height = 0;
      for (building.level = 1; building.level <= 3; ++building.level) {
        const Mesh stage = Assemble(building);
        // The exchange hands back the previous height while storing the new one. Tops of 2, 3.5
        // and 5 pass; two equal ones fail. The first stage only has to rise above 0.
        EXPECT_GT(stage.bounds.Max().y, std::exchange(height, stage.bounds.Max().y)) << id << building.level;
        // Extents are half sizes, so the margin of 0.1 lets a building be 0.2 m wider than its
        // site in all.
        EXPECT_LE(stage.bounds.extents.x, site.extents.x + 0.1f) << id << building.level;
        EXPECT_LE(stage.TriangleCount(), 1500u) << id << building.level;
      }
    }
  }
}

TEST_F(ShippedAnimations, AVillagerWorksWhicheverNoticeComesFirstAndStaysDead) {
  Rig rig;
  rig.Start();
  Animator& villager = SceneObject::Create("Villager").AddComponent<Animator>([](Animator& made) {
    made.graph = Content::Current().Load<AnimationGraph>("animations/graphs/villager");
  });
  // Sets one parameter, gives the animator three steps to pass through its transitions and returns
  // the state it is in. The villager is the same throughout, so each expectation builds on the
  // ones before and their order matters.
  const auto after = [&](const char* parameter, bool value) {
    villager.SetBool(parameter, value);
    rig.Step(3);
    return villager.StateName();
  };
  EXPECT_EQ(after("TakeGold", true), "Move");
  EXPECT_EQ(after("GrabbingResource", true), "Gold");
  EXPECT_EQ(after("GrabbingResource", false), "Move");
  // The same notice now gives Build instead of Gold: the gold notice from before the first trip no
  // longer counts. The wood notice that follows still turns the work into Wood, so it may arrive
  // late.
  EXPECT_EQ(after("GrabbingResource", true), "Build");
  EXPECT_EQ(after("TakeWood", true), "Wood");
  EXPECT_EQ(after("Death", true), "Death");
  // A later notice must not bring a dead villager back to work.
  EXPECT_EQ(after("TakeFood", true), "Death");
}

}  // namespace
}  // namespace varnokast
