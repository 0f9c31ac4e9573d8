/*
 * Checks the fog of war without a battle: a scout clears ground, the fog updates, and queries or
 * enemy units report what has become of each place. Ground is unknown, explored or in sight, and
 * it falls back from sight to explored when the scout leaves. A scout's change shows only after
 * the fog's next update, so the tests move it through SendScoutTo, which waits for that.
 */
#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/fog_of_war/unit_clear_fog_war.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "platform/net/transport_multiplexer.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "support/rig.h"

namespace varnokast {
namespace {

// The scout is the one source of sight. Places it visited earlier in a test stay explored, so the
// order of its trips is part of each test's setup.
class Fog : public testing::Test {
 protected:
  using enum VisibilityStateInFogWar;

  Rig rig;
  Runtime& runtime = rig.Start();
  FogWarSetup& fog = Add<FogWarSetup>();
  UnitClearFogWar& scout = Add<UnitClearFogWar>();

  // The fog doesn't follow at once; 0.3 seconds is long enough for an update to take in the new
  // range and position.
  void SendScoutTo(float x, float z, uint8_t range = 5) {
    scout.SetVisionRange(range);
    scout.GetObject().SetPosition({x, 0, z});
    rig.Run(0.3f);
  }

  static Bounds Box(Vec2 low, Vec2 high) { return Bounds::FromSize(FromXZ((low + high) / 2.0f), FromXZ(high - low)); }

  /// An enemy's object, with a model and a collider that the fog switches.
  template <class T>
  static T& AddEnemy(float x, float z) {
    // The model and the collider are handed over in the setup callback. Size is set only for units
    // with bounds, and the check is made at compile time so that the template also accepts types
    // without such a method.
    SceneObject& object = SceneObject::Create("Enemy");
    object.SetPosition({x, 0, z});
    return object.AddComponent<T>([&](T& made) {
      made.listMeshRendererVisiblesWithoutFogWar = {object.AddComponent<MeshRenderer>()};
      made.arrayCollidersVisibility = {object.AddComponent<SphereCollider>()};
      if constexpr (std::is_base_of_v<UnitBoundsFogWar, T>) made.SetSizeBounds(Vec3(3));
    });
  }

  // Expects model and collider to be switched together, so it can't be used on a hosting phone,
  // where they differ on purpose.
  static bool IsShown(const UnitFogWar& enemy) {
    const bool drawn = enemy.GetComponent<MeshRenderer>()->IsEnabled();
    EXPECT_EQ(enemy.GetComponent<Collider>()->IsEnabled(), drawn);
    return drawn;
  }
};

TEST_F(Fog, QueriesTellSightFromMemoryFromTheUnknown) {
  SendScoutTo(2, 20);
  SendScoutTo(20, 20);
  // Along z = 20: explored up to x = 7, unknown up to 14, in sight up to 25.
  for (const auto& [x, state] :
       {std::pair(7, PartialVisible), {8, HideInFogWar}, {15, FullVisible}, {26, HideInFogWar}})
    EXPECT_EQ(fog.GetPixelVisibilityState(x, 20), state) << x;
  // Four metres off on both axes is 5.66 metres away, outside the range of 5.
  EXPECT_EQ(fog.GetPixelVisibilityState(24, 24), HideInFogWar) << "sight is round";

  // The upper side of a box is excluded: pixel 15 is in sight but not part of this one. The next
  // box includes it, and a single pixel in sight then replaces all other flags.
  EXPECT_EQ(fog.GetWorldBoundsVisibilityState(Box({6, 20}, {15, 21})), Clean | PartialVisible | HideInFogWar);
  EXPECT_EQ(fog.GetWorldBoundsVisibilityState(Box({6, 20}, {16, 21})), FullVisible);
  // No whole pixel lies between 9 and 9.5, so only the starting value Clean is left.
  EXPECT_EQ(fog.GetWorldBoundsVisibilityState(Box({9, 20}, {9.5f, 30})), Clean);
  EXPECT_EQ(fog.GetWorldBoundsVisibilityState(Box({-9, 20}, {2, 21})), Clean | PartialVisible);
  // A quad keeps its flags side by side, where a box would answer FullVisible alone.
  EXPECT_EQ(fog.GetQuadVisibilityState({14, 0, 20}, 2), Clean | HideInFogWar | FullVisible);
  EXPECT_FALSE(fog.GetIfWorldBoundsVisibilityStateIsHideInFogWar(Box({6, 20}, {8, 21})));
  // A box without depth holds no pixels and so is not explored. The box two lines below fails for
  // another reason: it reaches outside the map.
  EXPECT_FALSE(fog.GetIfWorldBoundsArePartialVisible(Box({6, 20}, {8, 20})));
  EXPECT_TRUE(fog.GetIfWorldBoundsArePartialVisible(Box({0, 19}, {3, 21})));
  EXPECT_FALSE(fog.GetIfWorldBoundsArePartialVisible(Box({-1, 19}, {3, 21})));
  EXPECT_TRUE(fog.GetIfWorldBoundsAreFullVisible(Box({18, 18}, {22, 22})));
  EXPECT_FALSE(fog.GetIfWorldPositionIsFullHide({200, 0, 20}));
}

TEST_F(Fog, OnlyNewGroundIsAnnouncedButEveryChangeOfASourceIsDrawn) {
  int discoveries = 0;
  SendScoutTo(20, 20);
  SendScoutTo(21, 20);
  fog.OnUpdatedBoundsVisibilityPending.Add([&] { ++discoveries; });
  // All this ground was explored before the subscription. Only the larger range uncovers something
  // new.
  SendScoutTo(20, 20);
  EXPECT_EQ(discoveries, 0);
  SendScoutTo(20, 20, 9);
  EXPECT_EQ(discoveries, 1);

  for (const bool enabled : {false, true}) {
    scout.SetEnabled(enabled);
    rig.Run(0.3f);
    // Pixel 29 is at the very edge of the range of 9 around x = 20.
    EXPECT_EQ(fog.GetPixelVisibilityState(29, 20), enabled ? FullVisible : PartialVisible);
  }
  const int updates = fog.UpdateFrameId();
  rig.Run(1);
  // With no source changing, a whole second passes without an update.
  EXPECT_EQ(fog.UpdateFrameId(), updates);
}

TEST_F(Fog, UnitsVanishOutOfSightWhileBuildingsOnceSeenStay) {
  // Explores the place and leaves before the enemies exist, so they start on remembered ground.
  SendScoutTo(50, 50);
  SendScoutTo(20, 20);
  auto& unit = AddEnemy<UnitDynamicFogWar>(50, 50);
  auto& building = AddEnemy<UnitBoundsStaticFogWar>(50, 50);
  EXPECT_FALSE(IsShown(unit));
  EXPECT_FALSE(IsShown(building)) << "it was built after the scout left";

  // Sight now begins at x = 51. The unit at 50 is outside it, while the building, three metres
  // wide, reaches 51.5.
  SendScoutTo(56, 50);
  EXPECT_FALSE(IsShown(unit));
  EXPECT_TRUE(IsShown(building)) << "one corner is enough";
  // 4.99 metres from the scout. One step is enough, as the unit moved and the fog itself needs no
  // update.
  unit.GetObject().SetPosition({51.01f, 0, 50});
  rig.Step();
  EXPECT_TRUE(IsShown(unit));

  SendScoutTo(20, 20);
  EXPECT_FALSE(IsShown(unit));
  // A building can be drawn and out of sight at once: IsHide speaks of sight, not of the model.
  EXPECT_TRUE(IsShown(building) && building.IsHide());
}

TEST_F(Fog, OnAPhoneThatHostsHiddenEnemiesKeepTheirColliders) {
  Add<TransportMultiplexer>().StartServer(TransportKind::InProcess, "127.0.0.1", 7770);
  rig.Step();
  SendScoutTo(20, 20);
  for (UnitFogWar* enemy : std::initializer_list<UnitFogWar*>{&AddEnemy<UnitDynamicFogWar>(80, 80),
                                                              &AddEnemy<UnitBoundsStaticFogWar>(90, 80)}) {
    EXPECT_FALSE(enemy->GetComponent<MeshRenderer>()->IsEnabled());
    EXPECT_TRUE(enemy->GetComponent<Collider>()->IsEnabled()) << "the server's rules still find it";
  }
}

TEST_F(Fog, ASubscriberThatLeavesDuringAnUpdateHearsNoMore) {
  SendScoutTo(50, 50);
  auto& first = AddEnemy<UnitDynamicFogWar>(50, 50);
  auto& second = AddEnemy<UnitDynamicFogWar>(51, 50);
  // Both lose sight in the same update. The first one's callback disables the second before its
  // turn, so the second must keep its model; this relies on units being told in the order they
  // were added.
  first.OnPartialVisible.Add([&] { second.SetEnabled(false); });
  SendScoutTo(20, 20);
  EXPECT_FALSE(IsShown(first));
  EXPECT_TRUE(IsShown(second));
}

TEST_F(Fog, TheWholeMapCanBeExploredAtOnceWithoutEndingAReveal) {
  for (const bool revealed : {false, true}) {
    fog.SetRevealed(revealed);
    // Turns the whole map into explored ground, but a reveal in force has to win. Pixel (159, 159)
    // is the farthest corner.
    fog.CleanFogWarToPartial();
    rig.Run(1);
    EXPECT_EQ(fog.GetPixelVisibilityState(159, 159), revealed ? FullVisible : PartialVisible);
  }
}

}  // namespace
}  // namespace varnokast
