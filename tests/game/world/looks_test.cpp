/*
 * Renders real battles and compares colours in the screenshots, so that the look of each biome, of
 * night and rain, and of the three states of the fog stays distinguishable. The server sets the
 * weather and a phone takes the picture, with a wait in between for the transition to end.
 * Comparisons are between pictures or places rather than with fixed colours, which leaves room for
 * changes to the art.
 */
#include <fmt/core.h>

#include "game/world/camera/camera_movement.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/fog_of_war/unit_clear_fog_war.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "game/world/weather/nature_cycles.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "support/battle.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

/// The mean of each channel over the world, above the interface's lower edge.
Vec3 MeanColor(const Image& picture) {
  Vec3 sum(0);
  int count = 0;
  // Keeps the middle two thirds in both directions; of 720 rows these are 120 to 599.
  for (int y = picture.size.y / 6; y < picture.size.y * 5 / 6; ++y) {
    for (int x = picture.size.x / 6; x < picture.size.x * 5 / 6; ++x) {
      const Color color = picture.At({x, y});
      sum += Vec3(color.r, color.g, color.b);
      ++count;
    }
  }
  return sum / static_cast<float>(count);
}

// The weights add up to 1, so a grey keeps its own value.
float Brightness(Vec3 color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

/// Of a square of the picture around the point.
float BrightnessAround(const Image& picture, Vec3 point) {
  // Six pixels to each side of the centre make a square of 13 by 13, enough to even out single
  // details of the ground.
  constexpr int kHalf = 6;
  const Vec3 pixel = Camera::Main()->ToScreen(point);  // from the lower edge
  // Rows of the picture count from the top, so the height is turned over: 100 pixels above the
  // lower edge of a picture 720 high is row 620.
  const Vec2i center(RoundToInt(pixel.x), picture.size.y - RoundToInt(pixel.y));
  float sum = 0;
  for (int y = -kHalf; y <= kHalf; ++y) {
    for (int x = -kHalf; x <= kHalf; ++x) {
      const Color color = picture.At(center + Vec2i(x, y));
      sum += Brightness({color.r, color.g, color.b});
    }
  }
  return sum / ((2 * kHalf + 1) * (2 * kHalf + 1));
}

TEST(Looks, EachBiomeHasItsGroundAndEachGroundDarkensAtNightAndTakesTheRain) {
  struct Look {
    const char* name;
    CicleType time;
    bool rain;
  };
  constexpr Look kLooks[] = {
      {"day", CicleType::Day, false}, {"night", CicleType::Night, false}, {"rain", CicleType::Day, true}};
  // Kept outside the loop, since each battle ends with its round and the biomes are compared
  // afterwards.
  std::map<std::string, Vec3> days;
  // Each map is played by as many as it is for.
  const std::tuple<const char*, const char*, std::vector<uint8_t>> biomes[] = {
      {"taiga", "world/maps/three_fords", {0, 1}},
      {"desert", "world/maps/oasis", {0, 1}},
      {"swamp", "world/maps/delta", {0, 1, 0, 1}}};
  for (const auto& [biome, map, empires] : biomes) {
    SCOPED_TRACE(biome);
    TestBattle battle({.mode = BattleMode::BattleCustom, .empires = empires, .map = map, .graphics = true});
    battle.Run(2);
    battle.Phone();
    std::map<std::string, Vec3> looks;
    for (const Look& look : kLooks) {
      // Weather is set on the server and read on the phone, so the match below also shows that it
      // was passed on.
      battle.Server();
      NatureCycles::Instance->SetWeather(look.time, look.rain);
      // The half second more makes sure that no picture is taken in the middle of a change of
      // colours.
      battle.Run(NatureCycles::Instance->lenghtTimeCycleTransition + 0.5f);
      battle.Phone();
      const NatureCycles& weather = *NatureCycles::Instance;
      ASSERT_EQ(weather.ActualCicleType(), look.time);
      ASSERT_EQ(weather.RainStatus(), look.rain);
      EXPECT_EQ(weather.arrayParticleSystemRain.at(0)->IsAlive(), look.rain);
      looks[look.name] = MeanColor(Screenshot(battle, fmt::format("{}_{}", biome, look.name)));
    }
    // Night has to be at least a tenth darker. Being blue is measured as blue minus red, which
    // darkness alone would not raise.
    EXPECT_LT(Brightness(looks["night"]), 0.9f * Brightness(looks["day"]));
    EXPECT_GT(looks["night"].b - looks["night"].r, looks["day"].b - looks["day"].r) << "night is blue";
    EXPECT_NE(looks["rain"], looks["day"]);
    days[biome] = looks["day"];
  }
  // Red minus green: sand is high in both, grass has more green.
  const auto warmth = [](Vec3 color) { return color.r - color.g; };
  EXPECT_GT(warmth(days["desert"]), warmth(days["taiga"]) + 0.05f) << "sand against grass";
  EXPECT_LT(Brightness(days["swamp"]), Brightness(days["taiga"])) << "the swamp is the darker green";
}

TEST(Looks, TheFogShowsWhatIsInSightWhatWasSeenAndWhatIsUnknownAsItAnswers) {
  using enum VisibilityStateInFogWar;
  TestBattle battle({.mode = BattleMode::BattleCustom, .empires = {0, 1}, .map = "world/maps/oasis", .graphics = true});
  battle.Run(2);
  battle.Server();
  // Daylight without rain, so that differences in brightness come from the fog.
  NatureCycles::Instance->SetWeather(CicleType::Day, false);
  battle.Phone();
  // The widest view, needed to have all the places below in one picture.
  CameraMovement::Instance->seResetCameraZoom->ExecuteEvent();
  battle.Run(2);
  const FogWarSetup& fog = *FogWarSetup::Instance;
  const Vec3 home = CameraMovement::Instance->svActualCameraPositionTarget->Value();
  // Counts the metres to the right of the town that are in full sight, so the places chosen next
  // don't depend on a building's range.
  float sight = 0;
  while (fog.GetIfWorldPositionIsFullVisible(home + Vec3(sight, 0, 0))) ++sight;
  // If sight were 12, the scout's place would be 16 metres to the right, where its range of 4
  // uncovers 12 to 20, and the unknown place 18 metres to the left.
  const Vec3 inSight = home + Vec3(0, 0, -8), seen = home + Vec3(sight + 4, 0, 0),
             unknown = home - Vec3(sight + 6, 0, 0);
  // A place off the screen would have no pixels to measure.
  for (const Vec3 point : {seen, unknown})
    ASSERT_TRUE(Rect({}, Vec2(1280, 720)).Contains(Vec2(Camera::Main()->ToScreen(point))));

  // A scout looks at the ground right of the town, and goes.
  UnitClearFogWar& scout = Add<UnitClearFogWar>();
  scout.SetVisionRange(4);
  scout.GetObject().SetPosition(seen);
  battle.Run(1);
  // With the scout disabled its ground is explored but no longer in sight.
  scout.SetEnabled(false);
  SceneObject& watcher = SceneObject::Create("Watcher");
  // Placed before the component is added, so that the watcher never belongs to another spot.
  watcher.SetPosition(seen);
  int partial = 0;
  watcher.AddComponent<UnitDynamicFogWar>().OnPartialVisible.Add([&] { ++partial; });
  // Lets the fog settle and the change to day finish before the picture.
  battle.Run(NatureCycles::Instance->lenghtTimeCycleTransition);

  EXPECT_EQ(fog.GetWorldPositionVisibilityState(inSight), FullVisible);
  EXPECT_EQ(fog.GetWorldPositionVisibilityState(seen), PartialVisible);
  EXPECT_EQ(fog.GetWorldPositionVisibilityState(unknown), HideInFogWar);
  EXPECT_EQ(partial, 1) << "a subscriber to the explored ground hears so once";
  const Image picture = Screenshot(battle, "fog_states");
  // Each step must be 1.3 times brighter, which makes ground in sight at least 1.69 times as
  // bright as unknown ground.
  EXPECT_GT(BrightnessAround(picture, inSight), 1.3f * BrightnessAround(picture, seen));
  EXPECT_GT(BrightnessAround(picture, seen), 1.3f * BrightnessAround(picture, unknown));
}

}  // namespace
}  // namespace varnokast
