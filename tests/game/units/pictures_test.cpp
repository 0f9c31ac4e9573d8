/*
 * Plays battles on a server and checks what the first player's phone shows of them. Each test
 * spawns and orders units with the server current, then switches to the phone to aim the camera
 * and look at the copies there. Two tests render and take screenshots; the last needs only the
 * state of the model's parts.
 */
#include "support/pictures.h"

#include "game/buildings/economy/player_resources.h"
#include "game/core/scriptable_value.h"
#include "game/world/camera/camera_movement.h"
#include "platform/animation/animator.h"
#include "support/armies.h"

namespace varnokast {

namespace {

TEST(UnitPictures, AFightShowsBothArmiesAndTheirWounds) {
  TestBattle battle({.mode = BattleMode::BattleCustom, .empires = {0, 1}, .graphics = true});
  const Vec2 middle{80, 80};
  battle.Run(2);
  battle.Phone(0);
  Content::Current()
      .Load<ScriptableValueVector3>("world/camera_values/svActualCameraPositionTarget")
      .SetValue(FromXZ(middle));

  battle.Server();
  const std::array kinds{"swordsman",  "spearman",       "melee_cavalry", "hero",        "archer",
                         "skirmisher", "ranged_cavalry", "villager",      "melee_siege", "ranged_siege"};
  std::vector<Ref<Unit>> units;
  for (uint8_t seat = 0; seat < 2; ++seat) {
    for (int index = 0; index < 20; ++index) {
      // Four ranks of five: index 0 gives (7, -4) and index 19 gives (13, 4). Seat 0 takes the
      // offset negated, so its last unit stands at (67, 76) and its opponent's at (93, 84).
      const Vec2 offset(static_cast<float>(7 + index / 5 * 2), static_cast<float>(index % 5 * 2 - 4));
      units.push_back(SpawnUnit(kinds[index % 10], seat, middle + (seat == 0 ? -offset : offset)));
    }
  }
  battle.Step(5);
  for (const Ref<Unit>& unit : units) unit->RpcSetPositionToMoveAttacking(middle);
  battle.Phone(0);
  // The three channel differences are summed, so a red off by 0.02 alone still matches, while
  // white, off by about 1.58, does not.
  const auto isEnemysBar = [](Color color) {
    return std::abs(color.r - 0.91f) + std::abs(color.g - 0.28f) + std::abs(color.b - 0.235f) < 0.05f;
  };
  const Rect centre{{340, 160}, {940, 560}};
  battle.Run(1);
  // Measured as the armies close in, so that whatever already has this colour is not counted as
  // wounds; only the growth over the next four seconds is.
  const float before = ShareOf(Screenshot(battle, "armies_meet"), isEnemysBar, centre);
  battle.Run(4);
  EXPECT_GT(ShareOf(Screenshot(battle, "armies_fight"), isEnemysBar, centre), before + 0.0002f);
}

TEST(UnitPictures, VillagersWorkWithTheToolOfTheirResourceAndCarryItsLoad) {
  TestBattle battle({.mode = BattleMode::BattleCustom, .empires = {0, 1}, .graphics = true});
  battle.Run(2);
  battle.Server();
  std::vector<Ref<Unit>> villagers;
  for (int index = 0; index < 5; ++index) villagers.push_back(SpawnUnit("villager", 0, Vec2(24, 43 + index)));
  battle.Step(5);
  // Each keeps his own z, so the five walk side by side instead of to one point.
  for (const Ref<Unit>& villager : villagers) villager->RpcSetPositionToMove({19, villager->Position().z});

  battle.Phone(0);
  Content::Current()
      .Load<ScriptableValueVector3>("world/camera_values/svActualCameraPositionTarget")
      .SetValue({28, 0, 45});
  // Taken while the phone is current, since the tool and the load are parts of the copy's model.
  const SceneObject& model = *CopyOf(villagers[0])->transformUnit3DVisual;
  battle.RunUntil([&] { return model.GetComponent<Animator>()->StateName() == "Wood"; });
  EXPECT_TRUE(model.Find("Axe")->IsActive() && !model.Find("Pick")->IsActive());
  battle.RunUntil([&] { return model.Find("Logs")->IsActive(); });
  battle.Run(0.7f);
  Screenshot(battle, "villagers_carry");
  battle.RunUntil([&] { return !model.Find("Logs")->IsActive(); });
}

TEST(UnitPictures, AVillagerWhoDeliversOffScreenKeepsHisLoadOnHisBack) {
  TestBattle battle({.mode = BattleMode::BattleCustom, .empires = {0, 1}});
  battle.Run(2);
  battle.Server();
  const Ref<Unit> villager = SpawnUnit("villager", 0, Vec2(24, 45));
  battle.Step(5);
  villager->RpcSetPositionToMove({19, 45});
  battle.Phone(0);
  Content::Current()
      .Load<ScriptableValueVector3>("world/camera_values/svActualCameraPositionTarget")
      .SetValue({140, 0, 140});
  // The camera looks at (140, 140), far from the villager's path near (20, 45), so he works and
  // delivers out of view.
  const SceneObject& model = *CopyOf(villager)->transformUnit3DVisual;
  battle.RunUntil([&] { return model.Find("Logs")->IsActive(); });
  battle.Server();
  const int before = TestBattle::Player(0).RefPlayerResources->WoodQuantity();
  // The delivery is read from the server's wood, because the model off screen does not show it.
  battle.RunUntil([&] { return TestBattle::Player(0).RefPlayerResources->WoodQuantity() > before; }, 60);
  battle.Step(3);
  battle.Phone(0);
  // In view the logs vanish on delivery, as the test above waits for; here they must still be
  // there a few steps after it.
  EXPECT_TRUE(model.Find("Logs")->IsActive());
}

}  // namespace

}  // namespace varnokast
