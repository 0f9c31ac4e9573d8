/*
 * Covers the registry that maps colliders to components, then two diagnostic tools, one counting
 * building places and one timing collections. The registry test places two colliders on the x axis
 * and gathers the ids announced by two registries in one list. The order of its calls therefore
 * fixes which id is found at which index.
 */
#include "game/core/diagnostics/building_placement_probe.h"
#include "game/core/diagnostics/collection_timer.h"
#include "game/core/dictionary_collider_component.h"
#include "platform/navigation/navigation.h"
#include "support/hand.h"

namespace varnokast {
namespace {

class Tenant : public Component {};
class Tenants : public DictionaryColliderComponent<Tenant> {};

TEST(ColliderRegistries, AnswerForTheNearestHitOnlyAndAnnounceChanges) {
  Rig rig;
  rig.Start();
  const auto colliderAt = [](float x) -> Collider& {
    Collider& collider = Add<SphereCollider>();
    collider.GetObject().SetPosition({x, 0, 0});
    return collider;
  };
  Collider& registered = colliderAt(2);
  const Collider& stranger = colliderAt(-1);
  Tenant& tenant = Add<Tenant>();
  Tenants& tenants = Add<Tenants>();
  Tenants& others = Add<Tenants>();
  std::vector<int> ids;
  // Both registries announce on one channel, so ids[0] comes from tenants and ids[1] from others.
  // They must differ even though the component is the same.
  tenants.svComponentAdded = others.svComponentAdded = MakeAsset<ScriptableEventInt>();
  tenants.svComponentAdded->Subscribe([&](int id) { ids.push_back(id); });
  tenants.svComponentRemoved = MakeAsset<ScriptableEventInt>();
  tenants.svComponentRemoved->Subscribe([&](int id) {
    ids.push_back(id);
    // The removal is announced before the entry goes, so a listener can still look the component
    // up.
    EXPECT_EQ(tenants.GetComponent(&registered), &tenant);
  });

  EXPECT_TRUE(tenants.AddCollider(registered, tenant));
  EXPECT_FALSE(tenants.AddCollider(registered, Add<Tenant>()));
  others.AddCollider(stranger, tenant);
  EXPECT_EQ(tenants.GetComponentMoreNearToPosition({1, 0, 0}, 5, Layer()), &tenant);
  // From the origin the stranger is 1 away and the registered collider 2. The nearest hit decides,
  // so the answer is null instead of the next best.
  EXPECT_EQ(tenants.GetComponentMoreNearToPosition({}, 5, Layer()), nullptr);
  std::vector<Ref<Tenant>> found(1);
  EXPECT_TRUE(tenants.GetComponentsAroundPosition({}, 5, Layer(), found));
  EXPECT_FALSE(tenants.GetComponentsAroundPosition({}, 1, Layer(), found));
  // Found began with one empty entry. The first search appended the tenant and the second added
  // nothing, so results are added without clearing the list.
  EXPECT_EQ(found.size(), 2u);

  EXPECT_TRUE(tenants.RemoveCollider(registered));
  EXPECT_FALSE(tenants.RemoveCollider(registered));
  EXPECT_EQ(tenants.GetComponent(&registered), nullptr);
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_NE(ids[1], ids[0]);
  EXPECT_EQ(ids[2], ids[0]);
}

TEST(Diagnostics, CountTheFreePlacesAndTimeTheCollections) {
  Rig rig;
  rig.Start();
  BuildingPlacementProbe& probe = Add<BuildingPlacementProbe>();
  Add<CollectionTimer>();
  rig.Run(1);
  GridGraph& graph = Add<Navigation>().Graph();
  graph.SetWalkable(0, 0, false);
  graph.SetWalkable(70, 31, false);
  rig.Run(5.5f);
  // A place is four cells on a side, with 157 starts on each axis. The blocked corner cell spoils
  // one start; the inner cell spoils the 16 that cover it, x from 67 to 70 and z from 28 to 31.
  EXPECT_EQ(probe.FreePlaceCount(), 157u * 157 - 1 - 16);
  EXPECT_FALSE(probe.CanBuild(67, 31, 4));
  probe.RemoveObstacle(70, 31);
  // The count is right at once, with no time run after the removal, and the 16 places are back.
  EXPECT_EQ(probe.FreePlaceCount(), 157u * 157 - 1);

  const ExpectLog times("Elapsed Time");
  Hand(rig).PressKey(Key::Space);
  EXPECT_EQ(times.lines.size(), 2u);
}

}  // namespace
}  // namespace varnokast
