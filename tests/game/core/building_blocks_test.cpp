/*
 * Pins down the edge cases of the small tools the game is built on: singletons, event channels,
 * observed values, pools, packed positions, nearest searches and developer logs. Most tests start
 * a Rig, which supplies the scenes and, where needed, content written inline as YAML, and step its
 * time by hand. The packing test needs no Rig, as it calls plain functions.
 */
#include "game/core/compress_float.h"
#include "game/core/extensions.h"
#include "game/core/log_configurable.h"
#include "game/core/pooling/pool.h"
#include "game/core/scriptable_value.h"
#include "support/rig.h"

namespace varnokast {
namespace {

using testing::ElementsAre;

// Empty on purpose: it gives Singleton a type of its own, whose name appears in the warning below.
class Keeper : public Singleton<Keeper> {};

TEST(Singleton, IsFoundLazilyEvenWhenInactiveAndAgainAfterItsEnd) {
  Rig rig;
  rig.Start();
  const ExpectLog warnings("Singleton with name: Keeper does exits in scene, please setup.");
  // Nothing is in the scene yet, so this lookup logs the one warning that the end of the test
  // counts. The later lookups must succeed silently.
  EXPECT_FALSE(Keeper::Instance);

  Keeper& first = Add<Keeper>();
  first.GetObject().SetActive(false);
  // The keeper is in the scene but switched off: this says false, while the lookup on the next
  // line does find it.
  EXPECT_FALSE(Keeper::SingletonExist());
  EXPECT_EQ(Keeper::Instance.Get(), &first);

  Keeper& second = Add<Keeper>();
  Keeper::DestroySingleton();
  // Gives the destruction a frame to take effect; the next lookup must then drop the first keeper
  // and find the second.
  rig.Step();
  EXPECT_EQ(Keeper::Instance.Get(), &second);
  EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST(Channels, ReplayTheLastFinishedRaise) {
  Rig rig;
  rig.Start();
  auto& channel = MakeAsset<ScriptableEventUshort>();
  channel.notifyLastValueToLastSubcripter = true;
  std::vector<std::pair<int, int>> heard;
  // Subscribing replays the last value at once, here 0 since nothing was raised. While 3 is being
  // heard lastValue is still 0, and while 7 is heard it is 3: it moves on after the listeners have
  // run.
  channel.Subscribe([&](uint16_t value) { heard.emplace_back(value, channel.lastValue); });
  channel.ExecuteEvent(3);
  channel.ExecuteEvent(7);
  EXPECT_THAT(heard, ElementsAre(std::pair(0, 0), std::pair(3, 0), std::pair(7, 3)));
}

TEST(Channels, AListenerComponentAnswersEachRaiseAfterItsDelay) {
  Rig rig({{"shared.yaml", "assets: {seGo: {asset: ScriptableEventEmpty}, seDone: {asset: ScriptableEventInt}}"},
           {"scenes/Relay.yaml", R"(
objects:
  - components:
      ScriptableEventListener:
        scriptableEventEmpty: shared/seGo
        delayToExecute: 1
        orvaneEvent: {target: shared/seDone, call: ScriptableEventInt.ExecuteEvent, with: 5}
)"}});
  rig.Start();
  Scenes().LoadNow("Relay");
  int total = 0;
  Content::Current().Load<ScriptableEventInt>("shared/seDone").Subscribe([&](int value) { total += value; });
  // Two raises in the same instant each keep their own delay, so 5 arrives twice and the total is
  // 10. A delay that restarted would give 5.
  for (int raise = 0; raise < 2; ++raise) Content::Current().Load<ScriptableEventEmpty>("shared/seGo").ExecuteEvent();
  rig.Run(0.9f);
  EXPECT_EQ(total, 0);
  rig.Run(0.1f);
  EXPECT_EQ(total, 10);
}

TEST(Values, NotifyOnlyWhatDiffersFromTheLastNotified) {
  Rig rig;
  rig.Start();
  auto& value = MakeScriptableValue<ScriptableValueFloat>(4.0f);
  int changes = 0;
  value.OnValueChanged.Add([&] { ++changes; });
  value.notifyValueChanged = true;
  // The comparison is with the last value notified, not the one held: 0 after the initial 4 is
  // silent, and 4 then counts. The second NAN is silent too, though NAN never equals itself under
  // ==.
  for (const auto& [set, expected] : {std::pair(0.0f, 0), {4, 1}, {4, 1}, {NAN, 2}, {NAN, 2}, {1e-30f, 3}}) {
    value.SetValue(set);
    EXPECT_EQ(changes, expected) << set;
  }
}

// A component as well, so that its object can later serve as one the pool does not know.
class PoolWatcher : public Component, public IObserver {
 public:
  std::vector<PooleableUnitNotyfications> flags;
  void UpdateFromSubject(const std::any& flag) override {
    flags.push_back(std::any_cast<PooleableUnitNotyfications>(flag));
  }
};

TEST(Pools, ReuseTheFirstFreeMemberAndStartEmptyInTheNextScene) {
  using enum PooleableUnitNotyfications;
  // The pool starts with two sparks while the spawner may have three out, so the third must be
  // made on demand.
  Rig rig(
      {{"spark.yaml", "{active: false, components: {PooleableObject: {notifyLastFlagToNewObserver: true}}}"},
       {"scenes/Forge.yaml", R"(
objects:
  - components: {Pool: {soPoolObjects: sparks}}
  - position: [0, 4, 0]
    components:
      RandomPointInBox: {boundAreaTypeBox: {extents: 2}}
      SpawnerObjectPooleable: {prefabObjectPooleable: spark, maxQuantityObjectsCanBeSpawned: 3, randomPointForSpawnIn: .}
)"},
       {"sparks.yaml", "{asset: SOPoolObjects, arrayObjectPoolWrapper: [{goPool: spark, initPooledQuantity: 2}]}"}});
  rig.Start();
  // The second visit must find two members again, which shows that nothing is carried over from
  // the first scene.
  for (int visit = 0; visit < 2; ++visit) {
    Scenes().LoadNow("Forge");
    rig.Run(1.5f);
    EXPECT_EQ(FindAllByType<PooleableObject>().size(), 2u);
    rig.Run(5);
    const std::vector<Ref<PooleableObject>> members = FindAllByType<PooleableObject>();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[2]->Position().y, 4);

    PoolWatcher& watcher = Add<PoolWatcher>();
    // Subscribing late still delivers the first flag, because the prefab asks for its last one to
    // be replayed.
    members[2]->SuscribeObserver(watcher);
    members[2]->DestroyPooleableObject();
    // Freed in the order 2, 1 but handed out as 1, 2: a pool that gave back the longest free first
    // would fail.
    members[1]->DestroyPooleableObject();
    const Ref<SceneObject> spark = Content::Current().Load<SceneObject>("spark");
    EXPECT_EQ(Pool::Instance->InstantiateGameObjectPooleable<PooleableObject>(spark, {}), members[1]);
    EXPECT_EQ(Pool::Instance->InstantiateGameObjectPooleable<PooleableObject>(spark, {}), members[2]);
    EXPECT_THAT(watcher.flags, ElementsAre(InstantiateFromPoolFirstTime, Destroyed, InstantiateFromPool));
    EXPECT_FALSE(Pool::Instance->InstantiateGameObjectPooleable(watcher.GetObject(), {}));
  }
}

TEST(PositionPacking, TruncatesAndWraps) {
  const struct {
    Vec2 position;
    // Hundredths of x fill the high 16 bits and those of z the low ones: 12.5 is 1250 or 0x04E2,
    // and 80.25 is 8025 or 0x1F59. Fractions are cut, so 0.53 becomes 52.
    uint32_t packed;
    // x is read back signed but z unsigned, so -0.01 in z returns as 655.35. NAN and infinity pack
    // as 0.
    Vec2 unpacked;
  } kCases[] = {{{12.5f, 80.25f}, 0x04E21F59, {12.5f, 80.25f}},
                {{-1.5f, 3}, 0xFF6A012C, {-1.5f, 3}},
                {{0.53f, 1.05f}, 0x00340068, {0.52f, 1.04f}},
                {{NAN, -0.01f}, 0x0000FFFF, {0, 655.35f}},
                {{160, kInfinity}, 0x3E800000, {160, 0}}};
  for (const auto& [position, packed, unpacked] : kCases) {
    EXPECT_EQ(static_cast<uint32_t>(CompressFloat::CompressPositionXZ(position.x, position.y)), packed);
    EXPECT_EQ(CompressFloat::DecompressPositionXZ(static_cast<int32_t>(packed)), unpacked);
  }
}

TEST(NearestOnXZ, IgnoresHeightAndKeepsTheFirstOfATie) {
  Rig rig;
  rig.Start();
  std::vector<Ref<SceneObject>> objects;
  EXPECT_FALSE(ExtensionDistances::GetGameObjectMoreNearToPositionXZ({}, objects));
  // On the ground these lie 3, 2 and 2 away, so the second wins the tie by coming first. If height
  // counted it would be the farthest.
  for (const Vec3 position : {Vec3(3, 0, 0), Vec3(0, 50, 2), Vec3(2, 0, 0)}) {
    objects.emplace_back(SceneObject::Create(""))->SetPosition(position);
  }
  EXPECT_EQ(ExtensionDistances::GetGameObjectMoreNearToPositionXZ({}, objects), objects[1]);
}

TEST(DeveloperLogs, NumberTheirLinesOnlyWhileSwitchedOn) {
  Rig rig;
  rig.Start();
  const ExpectLog log("<color=");
  LogConfigurable& logs = Add<LogConfigurable>();
  LogConfigurable::LogClientSide("off");
  logs.enableLogClientSide = true;
  LogConfigurable::LogClientSide("a");
  // The extra argument leaves out the number and does not use one up, so the next line is 1, not
  // 2.
  LogConfigurable::LogClientSide("b", true);
  LogConfigurable::LogServerSide("off");
  LogConfigurable::LogClientSide("c");
  EXPECT_THAT(log.lines,
              ElementsAre("<color=#FF8A33>0 LogClientSide</color> : a", "<color=#FF8A33> LogClientSide</color> : b",
                          "<color=#FF8A33>1 LogClientSide</color> : c"));
}

}  // namespace
}  // namespace varnokast
