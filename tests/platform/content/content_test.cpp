/*
 * Loads small YAML files through the content system and checks the objects, assets and messages
 * that come out. Two classes declared here serve as material: an asset that refers to others of
 * its kind, and a component with references and an event that YAML can wire to operations. The
 * tests follow a template through its extensions, a clone through its wiring, and mistakes through
 * to the file and line they are reported with. Each rig gets its own set of files, so nothing
 * loaded in one test reaches the next.
 */
#include "support/rig.h"

namespace varnokast {
namespace {

using testing::ElementsAre;

class Recipe : public Asset {
 public:
  int cost = 0;
  std::vector<int> steps;
  Ref<Recipe> next;
  Ref<SceneObject> product;

 private:
  void OnLoaded() override {
    // The next recipe is optional, so it is tested for first. Its cost can be compared here
    // because it has been read by the time this runs. Fail ends the loading with an error that
    // names the file.
    if (next && next->cost < cost) Fail("the next recipe is cheaper");
  }

  AUTHORED(Recipe, Asset, (cost, steps, next, product))
};

struct Cable {
  // Declares Lamp on the spot, since a lamp in turn holds a list of cables.
  Ref<class Lamp> to;
  RECORD(Cable, (to))
};

class Lamp : public Component {
 public:
  int level = 0;
  std::string label;
  Ref<Recipe> recipe;
  std::vector<Cable> cables;
  Event<int> onSwitched;

  // Fits the event's own argument, so it can be wired without a value. Copy takes a lamp, which an
  // int cannot supply, and needs `with` in the YAML.
  void SetLevel(int value) { level = value; }
  void Copy(Ref<Lamp> other) { label = other->label; }

  AUTHORED(Lamp, Component, (level, label, recipe, cables, onSwitched, SetLevel, Copy))
};

TEST(Content, TemplatesExtendTemplates) {
  Rig rig({{"parts/lamp.yaml", R"(
parameters: {kind: plain, level: 1}
components:
  Lamp: {level: $level, label: $kind-lamp}
  Lamp#spare: {level: 9}
children:
  - {name: Shade, position: [0, 1, 0], tag: Cloth}
  - {name: Cord}
)"},
           {"parts/tall.yaml", R"(
extends: lamp
kind: tall
components: {Lamp#spare: none}
children:
  - {name: Shade, position: [0, 3, 0]}
  - {name: Cord, remove: true}
  - {name: Small, extends: lamp, level: $level}
)"},
           {"room.yaml", "{extends: parts/tall, level: 5}"}});
  rig.Start();

  const SceneObject& room = Content::Current().Load<SceneObject>("room");
  std::vector<std::string> lamps;
  for (const Ref<Lamp>& lamp : room.GetComponentsInChildren<Lamp>()) {
    lamps.push_back(fmt::format("{} {}", lamp->label, lamp->level));
  }
  // The room sets level 5 and the tall template the kind, which gives the first label. Small
  // extends the lamp anew and is handed just the level, so its kind stays plain. Its spare lamp
  // has no label, while the room's own spare was removed by the tall template.
  EXPECT_THAT(lamps, ElementsAre("tall-lamp 5", "plain-lamp 5", " 9"));
  // Cord is removed, and Shade is merged by name instead of added again: it takes the new height
  // and keeps its tag.
  EXPECT_EQ(room.Children().size(), 2u);
  EXPECT_EQ(room.Child(0).tag, "Cloth");
  EXPECT_EQ(room.Child(0).Position().y, 3);
  EXPECT_FALSE(FindByType<Lamp>()) << "a template is in no scene";
}

TEST(Content, ACloneIsWiredToItsOwnObjectsAndSharesAssets) {
  Rig rig({{"pair.yaml", R"(
components:
  Lamp:
    label: outer
    recipe: recipes/first
    cables: [{to: Inner}]
    onSwitched:
      - {target: Inner, call: Lamp.SetLevel}
      - {target: Inner, call: Lamp.Copy, with: .}
      - {target: Inner, call: SceneObject.SetActive, with: false}
children:
  - {name: Inner, components: {Lamp: }}
)"},
           {"recipes.yaml", R"(
asset: Recipe
steps: [1]
assets:
  first: {cost: 1, next: second, product: pair}
  second: {extends: first, cost: 2, steps+: [2], next: {cost: 3}}
)"}});
  rig.Start();
  const Ref<Lamp> source = Content::Current().Load<Lamp>("pair");
  // The clone's cable must lead to the clone's own Inner, not to the one in the template.
  Lamp& copy = Instantiate(source, {.position = Vec3(1, 2, 3)});
  const Ref<Lamp> inner = copy.cables.at(0).to;
  EXPECT_EQ(inner->GetObject().Parent(), &copy.GetObject());

  // Changed before the event is raised, so the label that Inner receives shows that the dot in the
  // wiring means the copy and not the template.
  copy.label = "changed";
  copy.onSwitched.Add([&](int) { EXPECT_EQ(inner->level, 7) << "wired listeners run first"; });
  // The wired calls run in their written order: Inner takes level 7, copies the label and is
  // switched off. The listener added in code comes after them.
  copy.onSwitched.Raise(7);
  EXPECT_EQ(inner->label, "changed");
  EXPECT_FALSE(inner->GetObject().IsActive());
  // The template's own Inner still has its first level, so the event did not reach past the clone.
  EXPECT_EQ(source->cables.at(0).to->level, 0);

  EXPECT_EQ(copy.recipe, source->recipe);
  // Assets are shared and not cloned, so the recipe's product is still the template, even when it
  // is reached through the copy.
  EXPECT_EQ(copy.recipe->product, &source->GetObject());
  EXPECT_EQ(copy.recipe->next->Name(), "second");
  // The steps at the top of the file go to both recipes, and the plus sign appends to them: [1]
  // becomes [1, 2].
  EXPECT_THAT(copy.recipe->next->steps, ElementsAre(1, 2));
  EXPECT_EQ(copy.recipe->next->next->cost, 3);
}

TEST(Content, ErrorsNameFileLineAndReason) {
  // Each message starts with the line number, and the check puts the file name before it.
  const std::pair<const char*, const char*> kCases[] = {
      {"components:\n  Lamp:\n    levl: 1", "3: Lamp has no field 'levl'"},
      {"components:\n  Lamp:\n    level: high", "3: expected a whole number"},
      {"name: A\ncomponents:\n  Lantern:\nchildren: []", "3: there is no Component class Lantern"},
      {"components:\n  Lamp: {recipe: gone}", "2: 'gone' names no object, template or asset"},
      {"components:\n  Lamp: {recipe: broken}", "2: 'broken' is no Recipe"},
      {"children: [{name: B}]\ncomponents: {Lamp: {cables: [{to: B}]}}", "2: 'broken/B' has no Lamp"},
      {"components:\n  Lamp: {onSwitched: Lamp.Explode}", "2: Lamp.Explode is not an operation"},
      {"components:\n  Lamp: {onSwitched: Lamp.Copy}", "2: Lamp.Copy needs `with`"},
      {"components: {}\nlayer: Attic", "2: there is no layer 'Attic'"},
      {"children:\n  - extends: gone", "2: there is no 'gone' to extend"},
      {"asset: Recipe\ncost: 5\nnext: {cost: 1}", "1: the next recipe is cheaper"},
      {"name: A\nextends: broken", "2: this extends itself"},
  };
  for (const auto& [yaml, message] : kCases) {
    Rig rig({{"broken.yaml", yaml}});
    rig.Start();
    // Loads twice, as a failed attempt must not leave something half built behind that the second
    // would be given.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT(
          [] { Content::Current().Load<Object>("broken"); },
          testing::ThrowsMessage<DataError>(testing::StartsWith(std::string("content/broken.yaml:") + message)));
    }
  }
}

TEST(Content, ABrokenSceneLeavesTheLoadedOneAndTheCheckFindsIt) {
  Rig rig({{"scenes/Good.yaml", "objects: [{name: A, components: {Lamp: }}]"},
           {"scenes/Bad.yaml", "objects: [{name: A, colour: red}]"},
           {"unused.yaml", "{asset: Recipe, price: 1}"}});
  rig.Start();
  Scenes().LoadNow("Good");
  // The broken scene fails before the loaded one is given up, so the lamp from Good can still be
  // found.
  EXPECT_THROW(Scenes().LoadNow("Bad"), DataError);
  EXPECT_TRUE(FindByType<Lamp>());
  // The check reads files that no scene uses and goes on after the first mistake, reporting each
  // as a line of text instead of throwing.
  EXPECT_THAT(Content::Current().CheckEverything(), ElementsAre("content/scenes/Bad.yaml:1: unknown field 'colour'",
                                                                "content/unused.yaml:1: Recipe has no field 'price'"));
}

}  // namespace
}  // namespace varnokast
