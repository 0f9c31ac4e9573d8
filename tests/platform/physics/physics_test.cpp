/*
 * Checks overlap and ray queries against colliders that move, change and vanish. Most tests query
 * right after a change without stepping the rig, so a query has to take in pending changes by
 * itself. One test compares the results with a plain search over every collider, and the others
 * use positions whose distances can be worked out by hand.
 */
#include "platform/physics/physics.h"

#include "support/rig.h"

namespace varnokast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public testing::Test {
 protected:
  static constexpr Layer kRed{3};
  static constexpr Layer kBlue{4};

  Rig rig;
  // Declared after the rig because its initialiser uses it.
  Runtime& runtime = rig.Start();

  template <class Shape>
  static Shape& Put(Vec3 position, Layer layer = kRed) {
    auto& collider = Add<Shape>();
    collider.GetObject().SetPosition(position);
    collider.GetObject().SetLayer(layer);
    return collider;
  }
};

TEST_F(PhysicsTest, AQuerySeesEveryChangeMadeBeforeIt) {
  auto& ball = Put<SphereCollider>({10, 0, 10});
  // A new sphere has a radius of 0.5, so its surface is 0.5 from the query's centre: 0.6 reaches
  // it and 0.4 does not.
  EXPECT_THAT(OverlapSphere({11, 0, 10}, 0.6f, kRed), ElementsAre(&ball));
  EXPECT_THAT(OverlapSphere({11, 0, 10}, 0.4f, kRed), IsEmpty());

  SceneObject& cart = SceneObject::Create("Cart");
  ball.GetObject().SetParent(cart);
  // The ball kept its world position when it got its parent, so moving the cart from 0 to 50 takes
  // it from x 10 to 60.
  cart.SetPosition({50, 0, 0});
  EXPECT_THAT(OverlapSphere({60, 0, 10}, 0, kRed), ElementsAre(&ball));
  ball.GetObject().SetLayer(kBlue);
  EXPECT_THAT(OverlapSphere({60, 0, 10}, 1, kRed), IsEmpty());
  ball.SetRadius(9);
  // The centre is 8 from the ball's, inside its new radius of 9, so even a query of radius 0 finds
  // it.
  EXPECT_THAT(OverlapSphere({68, 0, 10}, 0, kBlue), ElementsAre(&ball));

  ball.SetEnabled(false);
  EXPECT_THAT(OverlapSphere({60, 0, 10}, 1, kBlue), IsEmpty());
  ball.SetEnabled(true);
  EXPECT_THAT(OverlapSphere({60, 0, 10}, 1, kBlue), ElementsAre(&ball));
  // Destroys the collider while a move is still unseen by any query; neither the move nor the ball
  // may linger in the index.
  cart.SetPosition({51, 0, 0});
  DestroyImmediate(cart);
  rig.Step();
  EXPECT_THAT(OverlapSphere({60, 0, 10}, kInfinity, LayerMask::All()), IsEmpty());
}

TEST_F(PhysicsTest, AColliderFollowsAMoveFarAboveIt) {
  SceneObject& cart = SceneObject::Create("Cart");
  SceneObject& axle = SceneObject::Create("Axle", cart);
  // Moves that found nothing beneath to tell must not keep a later collider from hearing.
  cart.SetPosition({1, 0, 0});
  cart.SetPosition({2, 0, 0});
  auto& wheel = Add<SphereCollider>("Wheel", axle);
  wheel.SetRadius(0.5f);
  wheel.GetObject().SetLayer(kRed);
  EXPECT_THAT(OverlapSphere({2, 0, 0}, 0.1f, kRed), ElementsAre(&wheel));
  cart.SetPosition({20, 0, 0});
  EXPECT_THAT(OverlapSphere({20, 0, 0}, 0.1f, kRed), ElementsAre(&wheel));

  SceneObject& trailer = SceneObject::Create("Trailer");
  trailer.SetPosition({-1, 0, 0});
  trailer.SetPosition({-2, 0, 0});
  // With false the axle keeps its local position of zero instead of its place in the world, so the
  // wheel lands on the trailer at -2.
  axle.SetParent(trailer, false);
  EXPECT_THAT(OverlapSphere({-2, 0, 0}, 0.1f, kRed), ElementsAre(&wheel));
  trailer.SetPosition({-30, 0, 0});
  EXPECT_THAT(OverlapSphere({-30, 0, 0}, 0.1f, kRed), ElementsAre(&wheel));
  EXPECT_THAT(OverlapSphere({20, 0, 0}, 1, kRed), IsEmpty());
}

TEST_F(PhysicsTest, TheIndexAgreesWithTestingEveryCollider) {
  std::vector<Collider*> all;
  const auto anywhere = [] { return Rng().InsideUnitSphere() * Vec3(200, 2, 200); };
  for (int count = 0; count < 150; ++count) {
    all.push_back(&Put<SphereCollider>(anywhere()));
    auto& box = Put<BoxCollider>(anywhere(), kBlue);
    box.SetSize({Rng().Range(1.0f, 30.0f), 2, 3});
    box.GetObject().SetRotation(Euler({0, Rng().Range(0.0f, 360.0f), 0}));
    all.push_back(&box);
  }
  for (int round = 0; round < 100; ++round) {
    // One of the 300 colliders moves before each query, so the index is tested while it changes
    // and not just once built.
    all[Rng().Range(0, 300)]->GetObject().SetPosition(anywhere());
    const Vec3 center = anywhere();
    const float radius = round % 10 == 0 ? 150 : Rng().Range(0.0f, 25.0f);
    std::vector<Collider*> expected;
    for (Collider* collider : all) {
      if (Distance(collider->ClosestPoint(center), center) <= radius) expected.push_back(collider);
    }
    std::vector<Collider*> found = OverlapSphere(center, radius, LayerMask::All());
    // Queries promise no order here, so both lists are sorted by address before they are compared.
    std::ranges::sort(found);
    std::ranges::sort(expected);
    ASSERT_EQ(found, expected);
  }
}

TEST_F(PhysicsTest, AFullBufferKeepsTheNearOnes) {
  for (int count = 0; count < 10; ++count) Put<SphereCollider>({30, 0, 30});
  Collider& near = Put<SphereCollider>({42, 0, 42}, kBlue);
  std::array<Collider*, 3> buffer{};
  // All eleven lie within 20, but only three fit. The ten are about 15.6 away and the near one
  // about 1.4, so it must be kept, and come first, although it was added last.
  EXPECT_THAT(OverlapSphere({41, 0, 41}, 20, LayerMask::All(), buffer), ElementsAre(&near, testing::_, testing::_));
}

TEST_F(PhysicsTest, BoxesOverlapByTheirFacesNotTheirEnclosures) {
  auto& box = Put<BoxCollider>({10, 0, 10});
  box.SetSize({4, 2, 4});
  // The box reaches to x 12 and the query, with half extents of 1, begins there: touching faces do
  // not count as overlap.
  EXPECT_THAT(OverlapBox({{13, 0, 10}, Vec3(1)}, kRed), IsEmpty());
  EXPECT_THAT(OverlapBox({{12.9f, 0, 12.9f}, Vec3(1)}, kRed), ElementsAre(&box));
  box.GetObject().SetRotation(Euler({0, 45, 0}));
  // Turned by 45 degrees, the box points a corner along x that reaches 2.83, to about 12.83, and
  // so enters the query.
  EXPECT_THAT(OverlapBox({{13, 0, 10}, Vec3(1)}, kRed), ElementsAre(&box));
  // Along the diagonal the turned box now ends at 2, while the query's nearest corner is about
  // 2.69 away. Their upright enclosures would still overlap.
  EXPECT_THAT(OverlapBox({{12.9f, 0, 12.9f}, Vec3(1)}, kRed), IsEmpty());
}

TEST_F(PhysicsTest, ARayFindsTheNearestSurfaceWithinItsLength) {
  Collider& box = Put<BoxCollider>({0, 0, 20});
  Collider& ball = Put<SphereCollider>({0, 0, 40}, kBlue);
  const Ray ahead{{}, kForward};
  EXPECT_EQ(CastRay(ahead, 200, LayerMask::All())->point, Vec3(0, 0, 19.5f));
  EXPECT_EQ(CastRay(ahead, 200, kBlue)->distance, 39.5f);
  EXPECT_FALSE(CastRay(ahead, 19, LayerMask::All()));
  EXPECT_FALSE(CastRay({{}, -kForward}, 200, LayerMask::All()));
  // A ray that starts inside a collider does not hit it, so the ball behind the box is found.
  EXPECT_EQ(CastRay({{0, 0, 20}, kForward}, 200, LayerMask::All())->collider, &ball);
  EXPECT_EQ(CastRay({{0.4f, 30, 20}, -kUp}, kInfinity, kRed)->collider, &box);
}

}  // namespace
}  // namespace varnokast
