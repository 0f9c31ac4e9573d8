#include <fmt/core.h>

#include "game/world/weather/nature_cycles.h"
#include "platform/render/particle_emitter.h"
#include "support/battle.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

/// The mean of each channel over the world, above the interface's lower edge.
Vec3 MeanColor(const Image& picture) {
  Vec3 sum(0);
  int count = 0;
  for (int y = picture.size.y / 6; y < picture.size.y * 5 / 6; ++y) {
    for (int x = picture.size.x / 6; x < picture.size.x * 5 / 6; ++x) {
      const Color color = picture.At({x, y});
      sum += Vec3(color.r, color.g, color.b);
      ++count;
    }
  }
  return sum / static_cast<float>(count);
}

float Brightness(Vec3 color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

TEST(Looks, EachBiomeHasItsGroundAndEachGroundDarkensAtNightAndTakesTheRain) {
  struct Look {
    const char* name;
    CicleType time;
    bool rain;
  };
  constexpr Look kLooks[] = {
      {"day", CicleType::Day, false}, {"night", CicleType::Night, false}, {"rain", CicleType::Day, true}};
  std::map<std::string, Vec3> days;
  for (const auto& [biome, map] :
       {std::pair("taiga", "world/maps/three_fords"), {"desert", "world/maps/oasis"}, {"swamp", "world/maps/delta"}}) {
    SCOPED_TRACE(biome);
    TestBattle battle({.mode = BattleMode::BattleCustom, .empires = {0, 1}, .map = map, .graphics = true});
    battle.Run(2);
    battle.Phone();
    std::map<std::string, Vec3> looks;
    for (const Look& look : kLooks) {
      battle.Server();
      NatureCycles::Instance->SetWeather(look.time, look.rain);
      battle.Run(NatureCycles::Instance->lenghtTimeCycleTransition + 0.5f);
      battle.Phone();
      const NatureCycles& weather = *NatureCycles::Instance;
      ASSERT_EQ(weather.ActualCicleType(), look.time);
      ASSERT_EQ(weather.RainStatus(), look.rain);
      EXPECT_EQ(weather.arrayParticleSystemRain.at(0)->IsAlive(), look.rain);
      looks[look.name] = MeanColor(Screenshot(battle, fmt::format("{}_{}", biome, look.name)));
    }
    EXPECT_LT(Brightness(looks["night"]), 0.9f * Brightness(looks["day"]));
    EXPECT_GT(looks["night"].b - looks["night"].r, looks["day"].b - looks["day"].r) << "night is blue";
    EXPECT_NE(looks["rain"], looks["day"]);
    days[biome] = looks["day"];
  }
  const auto warmth = [](Vec3 color) { return color.r - color.g; };
  EXPECT_GT(warmth(days["desert"]), warmth(days["taiga"]) + 0.05f) << "sand against grass";
  EXPECT_LT(Brightness(days["swamp"]), Brightness(days["taiga"])) << "the swamp is the darker green";
}

}  // namespace
}  // namespace varnokast
