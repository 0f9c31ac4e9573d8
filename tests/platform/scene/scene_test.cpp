/*
 * Runs components, sequences, tasks, events, object hierarchies and preferences in small runtimes
 * and checks what they did and in which order. The test components write a line into a diary for
 * each hook or step, and the diary belongs to the current runtime. A test usually starts a
 * component, steps the rig, empties the diary of the start-up lines, acts, and compares the lines
 * written since. Tests of poses compare positions and directions instead, and those of preferences
 * read the stored file again through a second reader.
 */
#include <filesystem>
#include <fstream>

#include "platform/base/files.h"
#include "platform/scene/preferences.h"
#include "platform/scene/world.h"
#include "support/rig.h"

namespace varnokast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the components of a runtime have done, in order.
struct Diary {
  std::vector<std::string> lines;

  // The line goes to whichever runtime is current, so runtimes that live side by side do not mix
  // their lines.
  static void Write(std::string line) { Runtime::Current().Get<Diary>().lines.push_back(std::move(line)); }
  // Leaves the diary empty, so each call returns just what was written since the one before.
  static std::vector<std::string> Take() { return std::exchange(Runtime::Current().Get<Diary>().lines, {}); }
};

class Witness : public Component {
 public:
  static inline Published<Witness> Instance;
  bool unique = false;
  bool failsInUpdate = false;

  void Note(std::string_view what) { Diary::Write(fmt::format("{} {}", GetObject().name, what)); }
  void Hear() { Note("hears"); }

  // Everything up to the co_await runs inside StartSequence, before it returns; the rest runs in a
  // later frame. The action is taken by value, so the coroutine keeps its own copy while it is
  // suspended.
  Sequence CouDo(std::function<void()> action) {
    action();
    Note("goes on");
    co_await NextFrame();
    Note("resumes");
  }

  // The local string is too long for a string's inline buffer, so its size after the wait shows
  // that the suspended frame kept its heap memory too.
  Sequence CouNest(std::function<void()> action) {
    const std::string local(100, 'x');
    co_await CouDo(std::move(action));
    Note(fmt::format("returns to {}", local.size()));
  }

  Task<int> CountLater() {
    co_await Milliseconds(500);
    co_return ++count;
  }

  int count = 41;

 private:
  // A second unique witness returns before it would replace Instance, so the first one stays
  // published. Destroying its own object here must also keep OnEnable from being called.
  void OnCreate() override {
    Note("create");
    if (unique && Instance) return Destroy(GetObject());
    Instance = this;
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    // The flag is cleared before the throw, so the update fails once and not in every frame.
    if (std::exchange(failsInUpdate, false)) Ref<Witness>()->Hear();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  AUTHORED(Witness, Component, (unique))
};

class EarlyWitness : public Witness {
 public:
  // Puts this type ahead of plain witnesses whatever the order in the scene file: in "Two", B is
  // listed second but is created, enabled and started first.
  static constexpr int kCreationOrder = -1;

  AUTHORED(EarlyWitness, Witness, ())
};

/// Notes each update, and may destroy another component there.
class Ticker : public Component {
 public:
  std::function<void()> onTick;

 private:
  void OnUpdate() override {
    Diary::Write(GetObject().name + " ticks");
    // The callback is moved out of the member before it is called, so it runs once and does not
    // depend on the member if it destroys this very component.
    if (onTick) std::exchange(onTick, nullptr)();
  }

  AUTHORED(Ticker, Component, ())
};

/// Notes each wave in which the walk asks it to fetch ahead, and each late update, and may destroy another there.
class Asker : public Component {
 public:
  std::function<void()> onLateUpdate;

 private:
  void OnLateUpdate() override {
    Diary::Write(GetObject().name + " late");
    if (onLateUpdate) std::exchange(onLateUpdate, nullptr)();
  }
  void PrefetchLateUpdate(int wave) override { Diary::Write(fmt::format("{} asks {}", GetObject().name, wave)); }

  AUTHORED(Asker, Component, ())
};

class SceneRuntime : public testing::Test {
 protected:
  Rig rig{
      {{"scenes/Two.yaml", "objects: [{name: A, components: {Witness: }}, {name: B, components: {EarlyWitness: }}]"},
       {"scenes/Unique.yaml", "objects: [{name: U, components: {Witness: {unique: true}}}]"},
       {"scenes/Blank.yaml", "objects: []"}}};
  Runtime& runtime = rig.Start();

  // The step lets create, enable and start happen, and their lines are dropped, so a test begins
  // with an empty diary.
  Witness& Started(std::string name) {
    Witness& witness = Add<Witness>(std::move(name));
    rig.Step();
    Diary::Take();
    return witness;
  }
};

TEST_F(SceneRuntime, HooksRunInOrder) {
  Scenes().onSceneLoaded.Add([](Scene& scene) { Diary::Write(scene.Name() + " loaded"); });
  Scenes().LoadNow("Two");
  rig.Step();
  EXPECT_THAT(Diary::Take(),
              ElementsAre("B create", "A create", "B enable", "A enable", "Two loaded", "B start", "A start"));

  const Ref<SceneObject> first = FindByName("A");
  first->SetActive(false);
  // A is found although it is inactive, and B is found although its component is of a derived
  // type.
  EXPECT_EQ(FindAllByType<Witness>().size(), 2u);
  first->SetActive(true);
  Destroy(first);
  // Destroy takes effect later: the object can still be reached until the step has ended, unlike
  // with DestroyImmediate.
  EXPECT_TRUE(first);
  rig.Step();
  EXPECT_FALSE(first);
  EXPECT_THAT(Diary::Take(), ElementsAre("A disable", "A enable", "A disable", "A destroy"));
}

// The walk over the updates reads each component's memory, which must stay until the component has left the list.
TEST_F(SceneRuntime, UpdatesGoOnInOrderAroundComponentsDestroyedAndFreed) {
  Ticker& first = Add<Ticker>("A");
  Ticker& second = Add<Ticker>("B");
  Ticker& third = Add<Ticker>("C");
  Ticker& fourth = Add<Ticker>("D");
  rig.Step();
  Diary::Take();

  // B goes while the walk stands at A, so it must not tick even in this frame. C destroys itself
  // while ticking, and D after it must still get its turn.
  first.onTick = [&] { DestroyImmediate(Ref<Component>(&second)); };
  third.onTick = [&] { Destroy(Ref<SceneObject>(&third.GetObject())); };
  rig.Step();
  EXPECT_THAT(Diary::Take(), ElementsAre("A ticks", "C ticks", "D ticks"));
  rig.Step(3);
  EXPECT_THAT(Diary::Take(), ElementsAre("A ticks", "D ticks", "A ticks", "D ticks", "A ticks", "D ticks"));
  DestroyImmediate(Ref<SceneObject>(&fourth.GetObject()));
  rig.Step(2);
  EXPECT_THAT(Diary::Take(), ElementsAre("A ticks", "A ticks"));
}

// Each wave comes a component after the one before it, the last just before the late update, and a component that no
// longer lives is not asked again: what its references led to may be gone.
TEST_F(SceneRuntime, LateUpdatesAreFetchedAheadInWavesOnlyWhileTheyLive) {
  std::vector<Asker*> askers;
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) askers.push_back(&Add<Asker>(name));
  rig.Step();
  Diary::Take();
  askers[1]->onLateUpdate = [&] { DestroyImmediate(Ref<Component>(askers[3])); };
  rig.Step();
  const std::vector<std::string> lines = Diary::Take();
  const auto of = [&](const std::string& name) {
    std::vector<std::string> own;
    // Names are single letters here, so the first character of a line tells whose it is.
    std::ranges::copy_if(lines, std::back_inserter(own), [&](const std::string& line) { return line[0] == name[0]; });
    return own;
  };
  // Before A's late update D is asked wave 2, and before B's wave 3. B then destroys D, so wave 4
  // and the late update never come. Waves 0 and 1 are missing because D stands too near the front
  // of the walk, whereas G, the seventh, gets all five.
  EXPECT_THAT(of("D"), ElementsAre("D asks 2", "D asks 3"));
  EXPECT_THAT(of("G"), ElementsAre("G asks 0", "G asks 1", "G asks 2", "G asks 3", "G asks 4", "G late"));
  const auto late = std::ranges::find(lines, "B late");
  ASSERT_NE(late, lines.end());
  // Just before B's own update comes the last wave for its neighbour C, whose turn is next.
  EXPECT_EQ(*std::prev(late), "C asks 4");
}

TEST_F(SceneRuntime, ADuplicateThatDestroysItselfIsNeverEnabled) {
  Scenes().LoadNow("Unique");
  const Ref<Witness> kept = Witness::Instance;
  // Without this the second load would take the first witness away, and the newcomer would find no
  // instance to give way to.
  Scenes().KeepAcrossScenes(kept->GetObject());
  rig.Step();
  Diary::Take();

  Scenes().LoadNow("Unique");
  rig.Step(2);
  EXPECT_THAT(Diary::Take(), ElementsAre("U create", "U destroy"));
  EXPECT_EQ(Witness::Instance.Get(), kept.Get());
}

TEST_F(SceneRuntime, ASequenceThatIsEndedFromInsideFinishesItsStep) {
  // The last ending stops everything from a second sequence started inside the first, so both are
  // ended while they are still running.
  const std::function<void(Witness&)> kEndings[] = {
      [](Witness& self) { self.StopAllSequences(); },
      [](Witness& self) { self.GetObject().SetActive(false); },
      [](Witness& self) { DestroyImmediate(self.GetObject()); },
      [](Witness& self) { self.StartSequence(self.CouDo([&] { self.StopAllSequences(); })); },
  };
  for (const auto& end : kEndings) {
    Witness& witness = Started("A");
    const SequenceHandle handle = witness.StartSequence(witness.CouNest([&] { end(witness); }));
    // The witness was ended before CouDo wrote this line: a running step goes on to its next wait,
    // and only what follows the wait is dropped.
    EXPECT_EQ(Diary::Take().back(), "A goes on");
    EXPECT_FALSE(handle.Running());
    rig.Step(2);
    EXPECT_THAT(Diary::Take(), IsEmpty());
  }
}

TEST_F(SceneRuntime, SequencesNestAndNeedAnActiveObject) {
  Witness& witness = Started("A");
  witness.StartSequence(witness.CouNest([] {}));
  witness.SetEnabled(false);
  rig.Step();
  // Disabling the component leaves its sequence running; it is the inactive object below that
  // refuses to start one.
  EXPECT_THAT(Diary::Take(), ElementsAre("A goes on", "A disable", "A resumes", "A returns to 100"));

  witness.GetObject().SetActive(false);
  EXPECT_FALSE(witness.StartSequence(witness.CouNest([] {})).Running());
  EXPECT_THAT(Diary::Take(), IsEmpty());
}

TEST_F(SceneRuntime, AFailureEndsOnlyItsOwnHookOrSequence) {
  Witness& witness = Started("A");
  witness.StartSequence(witness.CouDo([] {}));
  const ExpectLog errors("of Witness on 'A': used an empty reference to Witness");
  witness.StartSequence(witness.CouNest([] { Ref<Witness>()->Hear(); }));
  witness.failsInUpdate = true;
  rig.Step();
  // One failure comes from the sequence and one from the update. The exception passes from CouDo
  // through CouNest and is still logged once.
  EXPECT_EQ(errors.lines.size(), 2u);
  EXPECT_THAT(Diary::Take(), ElementsAre("A goes on", "A resumes"));
}

TEST_F(SceneRuntime, ATaskOutlivesItsComponentAndScene) {
  const Ref<Witness> witness = Started("A");
  // The inner task is passed as a parameter, which the coroutine's frame keeps; a capture would
  // die with the temporary lambda at the end of this statement. The count goes from 41 to 42, and
  // 100 more make 142.
  const Task<int> task = [](Task<int> inner) -> Task<int> { co_return co_await inner + 100; }(witness->CountLater());
  // The returned task is dropped at once, which must not disturb the one that is still awaited.
  witness->CountLater();
  Scenes().Load("Blank");
  // After 0.4 seconds the scene has changed and the witness is gone, but the wait of 500
  // milliseconds is not over.
  rig.Run(0.4f);
  EXPECT_FALSE(witness);
  EXPECT_FALSE(task.Done());
  rig.Run(0.1f);
  EXPECT_EQ(task.Result(), 142);
}

TEST_F(SceneRuntime, APromiseFinishesItsTaskAndAFailureNobodySawIsLogged) {
  const Promise<int> promise;
  const auto catching = [](Task<int> awaited) -> Task<std::string> {
    try {
      co_return std::to_string(co_await awaited);
    } catch (const std::runtime_error& error) {
      co_return error.what();
    }
  }(promise.GetTask());
  promise.Reject(std::runtime_error("refused"));
  // Rejecting does not resume the waiting task on the spot; it goes on in the next step.
  EXPECT_FALSE(catching.Done());
  rig.Step();
  EXPECT_EQ(catching.Result(), "refused");

  const ExpectLog error("Failure in a task: forgotten");
  // Nobody holds or awaits this task, so its exception has nowhere to go but the log.
  []() -> Task<> {
    co_await NextFrame();
    throw std::runtime_error("forgotten");
  }();
  rig.Step();
}

TEST_F(SceneRuntime, ARaiseWalksTheListenersThatItBeganWith) {
  Witness& removed = Started("Removed");
  Witness& destroyed = Started("Destroyed");
  Witness& added = Started("Added");
  auto event = std::make_unique<Event<int>>();
  event->Add([&](int round) {
    if (round == 2) return event.reset();
    event->Remove({&removed, &Witness::Hear});
    event->Add({&added, &Witness::Hear});
    DestroyImmediate(destroyed);
    Diary::Take();
  });
  event->Add({&removed, &Witness::Hear});
  event->Add({&removed, &Witness::Hear});
  event->Add({&destroyed, &Witness::Hear});

  event->Raise(1);
  // The removed listener was added twice and still hears twice, as this raise walks the list it
  // began with. The destroyed one is skipped all the same, and the one just added has to wait.
  EXPECT_THAT(Diary::Take(), ElementsAre("Removed hears", "Removed hears"));
  // The first listener now deletes the event in the middle of its own raise, and the walk must
  // still reach the rest. That only "Added" hears shows that one Remove took out both entries of
  // "Removed".
  event->Raise(2);
  EXPECT_THAT(Diary::Take(), ElementsAre("Added hears"));
}

// Objects set apart, as the battle launcher does with what it loaded before it forks, still die and are freed like
// those made after them, also when it is done more than once.
TEST_F(SceneRuntime, ObjectsSetApartDieAndAreFreedAsOthersDo) {
  World& world = World::Current();
  // One object is made before the first call, one between the two and one after the last, so each
  // side of both divisions is covered.
  const Ref<SceneObject> first(&Started("A").GetObject());
  world.SetApart();
  const Ref<SceneObject> second(&Started("B").GetObject());
  world.SetApart();
  const Ref<SceneObject> third(&Started("C").GetObject());
  const size_t held = world.Count();

  Destroy(first);
  DestroyImmediate(third);
  Destroy(second);
  rig.Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_FALSE(third);
  EXPECT_THAT(Diary::Take(), testing::UnorderedElementsAre("A disable", "A destroy", "B disable", "B destroy",
                                                           "C disable", "C destroy"));
  // Each went with its one component.
  EXPECT_EQ(world.Count(), held - 6);
}

TEST_F(SceneRuntime, RuntimesKeepTheirOwnInstances) {
  Add<Witness>("First");
  // Starting a runtime makes it the current one, so the instance published by the first is not
  // visible from here.
  Runtime& second = rig.Start("second");
  EXPECT_FALSE(Witness::Instance);
  Add<Witness>("Second");
  rig.Step();
  EXPECT_EQ(Witness::Instance->GetObject().name, "Second");
  rig.Stop(second);
  // With the second runtime stopped, the first has to be made current again before its instance
  // can be read.
  On(runtime);
  EXPECT_EQ(Witness::Instance->GetObject().name, "First");
}

TEST_F(SceneRuntime, PosesFollowTheHierarchy) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = SceneObject::Create("Child", parent);
  child.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Euler({0, 90, 0}));
  parent.SetLocalScale(Vec3(2));
  // The child's local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
  // moved by 10, which gives (12, 0, 0).
  EXPECT_LT(Distance(child.Position(), Vec3(12, 0, 0)), 1e-5f);

  // Leaving the parent keeps the pose in the world, so what came from the parent is now in the
  // child's own local values.
  child.SetParent({});
  EXPECT_LT(Distance(child.LocalPosition(), Vec3(12, 0, 0)), 1e-5f);
  EXPECT_LT(Distance(child.Forward(), kRight), 1e-5f);
  EXPECT_EQ(child.LocalScale(), Vec3(2));

  // Set together, either one alone is a move.
  child.SetLocalPositionAndRotation({12, 0, 0}, Euler({0, 0, 0}));
  EXPECT_LT(Distance(child.Forward(), kForward), 1e-5f);
  child.SetLocalPositionAndRotation({1, 2, 3}, Euler({0, 0, 0}));
  EXPECT_EQ(child.Position(), Vec3(1, 2, 3));
}

TEST_F(SceneRuntime, APoseDeepDownFollowsEveryMoveAboveIt) {
  SceneObject& top = SceneObject::Create("Top");
  SceneObject& middle = SceneObject::Create("Middle", top);
  SceneObject& bottom = SceneObject::Create("Bottom", middle);
  SceneObject& other = SceneObject::Create("Other");
  bottom.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(bottom.Position(), Vec3(0, 0, 1));
  // Read low down first, then higher up, then low down again, so that neither order hides a move.
  top.SetPosition({5, 0, 0});
  EXPECT_EQ(bottom.Position(), Vec3(5, 0, 1));
  EXPECT_EQ(middle.Position(), Vec3(5, 0, 0));
  middle.SetLocalPosition({0, 2, 0});
  top.SetPosition({6, 0, 0});
  EXPECT_EQ(middle.Position(), Vec3(6, 2, 0));
  EXPECT_EQ(bottom.Position(), Vec3(6, 2, 1));
  top.SetRotation(Euler({0, 90, 0}));
  EXPECT_LT(Distance(bottom.Position(), Vec3(7, 2, 0)), 1e-5f);
  EXPECT_LT(Distance(bottom.Forward(), kRight), 1e-5f);

  other.SetPosition({0, 0, -3});
  // With false the local pose is kept instead, so the child jumps: -3 from the new parent and 1
  // from the bottom's own offset give a Z of -2.
  middle.SetParent(other, false);
  EXPECT_EQ(bottom.Position(), Vec3(0, 2, -2));
  other.SetLocalScale(Vec3(2));
  // The parent's scale stretches the offsets below it but not its own position: Y is 2 * 2 and Z
  // is -3 + 2 * 1.
  EXPECT_EQ(bottom.Position(), Vec3(0, 4, -1));
  top.SetPosition({9, 9, 9});
  EXPECT_EQ(bottom.Position(), Vec3(0, 4, -1));
}

TEST(Preferences, LastAcrossRunsAndKeepTheirKinds) {
  Rig rig;
  Runtime& first = rig.Start();
  Prefs().SetInt("count", 3);
  Prefs().SetString("name", "7");
  rig.Step();
  // The frame's end has saved them: a second reader needs no shutdown of the first.
  const Preferences stored(first.options.preferencesFile);
  EXPECT_EQ(stored.GetInt("count"), 3);
  EXPECT_EQ(stored.GetString("name"), "7");
  // The string "7" is not converted to a number; asking for another kind gives the default.
  EXPECT_EQ(stored.GetInt("name", -1), -1);
}

TEST(Preferences, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() + "/preferences.json";
  // The first text is cut off, while the second is valid JSON but not an object. Each is kept
  // under a name of its own, so the second does not replace the first.
  for (const char* broken : {"{\"cut", "[1]"}) {
    std::ofstream(file) << broken;
    const ExpectLog warning("set aside");
    Preferences(file).SetInt("count", 1);
  }
  EXPECT_EQ(ReadFile(file + ".unreadable"), "{\"cut");
  EXPECT_EQ(ReadFile(file + ".unreadable2"), "[1]");
  EXPECT_EQ(Preferences(file).GetInt("count"), 1);
}

TEST(Preferences, SurviveBeingKilledWhileSaving) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() + "/preferences.json";
  Preferences(file).SetInt("first", 1);
  const auto saveUntilKilled = [&] {
    Preferences preferences(file);
    // Sends SIGALRM once after 30 milliseconds; unhandled, it ends the child process that
    // EXPECT_EXIT runs this in, as the loop has no end of its own.
    ualarm(30'000, 0);
    for (int round = 0;; ++round) {
      // The length grows with each round, so there is always a change to save, and the large text
      // makes it likely that the signal falls in the middle of a write.
      preferences.SetString("padding", std::string(200'000 + round, 'x'));
      preferences.SaveIfChanged();
    }
  };
  EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGALRM), "");
  EXPECT_EQ(Preferences(file).GetInt("first"), 1);
}

}  // namespace
}  // namespace varnokast
