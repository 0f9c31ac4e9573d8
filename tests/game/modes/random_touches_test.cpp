// Phones touched at random, anywhere on their screens, through a lossy and slow link, in each online mode: no
// error is logged, and each phone ends agreeing with the server on all that it is shown.

#include <fmt/ranges.h>

#include <cstdlib>
#include <deque>

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/resources/world_resource.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/modes/outcome/battle_winner.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/map/so_nature_map_data.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/net/network_client.h"
#include "platform/net/network_server.h"
#include "platform/render/screen.h"
#include "platform/ui/controls/ui_control.h"
#include "platform/ui/ui_rect.h"
#include "support/armies.h"
#include "support/simulated_network.h"
#include "support/stage_battle.h"

namespace varnokast {
namespace {

/// Touches one phone's screen at random: taps, double taps, drags, holds that wander, and pinches, with pauses between.
/// It keeps off the few controls that end the battle for its player or take him out of it.
class RandomHand {
 public:
  RandomHand(Runtime& phone, uint64_t seed) : phone(phone) { random.Seed(seed); }

  /// Posts this frame's touches, to be read in the phone's next frame.
  void Frame() {
    if (planned.empty()) Plan();
    const Runtime::Scope scope(phone);
    while (!planned.empty() && planned.front().frame <= frame) {
      phone.Get<Screen>().Post(planned.front().event);
      planned.pop_front();
    }
    ++frame;
  }

  size_t Gestures() const { return gestures; }

 private:
  struct Planned {
    int64_t frame;
    WindowEvent event;
  };

  static constexpr const char* kSpared[] = {"Surrender", "Demolish", "Sacrifice", "Leave"};

  // A gesture none of whose fingers comes down or lifts on a spared control, as they are now.
  void Plan() {
    const Runtime::Scope scope(phone);
    ++gestures;
    spared.clear();
    for (const Ref<UiRect>& element : FindAllByType<UiRect>()) {
      if (element->GetObject().IsActive() && IsSpared(element->GetObject())) spared.push_back(element->ScreenRect());
    }
    for (;;) {
      PlanOnce();
      if (std::ranges::none_of(planned, [&](const Planned& touch) {
            return touch.event.kind != WindowEvent::Kind::FingerMove && IsOnSpared(touch.event.position);
          }))
        return;
      planned.clear();
    }
  }

  bool IsOnSpared(Vec2 pixel) const {
    return std::ranges::any_of(spared, [&](const Rect& rect) { return rect.Contains(pixel); });
  }

  void PlanOnce() {
    int64_t at = frame + random.Range(0, 30);
    const auto touch = [&](WindowEvent::Kind kind, Vec2 pixel, int finger) {
      planned.push_back({at, {.kind = kind, .position = pixel, .finger = finger}});
    };
    const float kind = random.Value();
    // A screen is mostly ground, so some touches go to the middle of a control that is shown: the HUD's buttons, the
    // build menu, a panel's answers.
    const Vec2 start = random.Value() < 0.35f ? OnAControl() : Anywhere();
    if (kind < 0.55f) {  // a tap, or two quickly
      const int taps = random.Value() < 0.2f ? 2 : 1;
      for (int tap = 0; tap < taps; ++tap) {
        touch(WindowEvent::Kind::FingerDown, start, 0);
        at += random.Range(1, 4);
        touch(WindowEvent::Kind::FingerUp, start, 0);
        at += random.Range(2, 6);
      }
    } else if (kind < 0.9f) {  // a drag, or a hold that may wander once it is held
      const bool held = kind >= 0.75f;
      const Vec2 end = random.Value() < 0.5f ? Near(start) : Anywhere();
      touch(WindowEvent::Kind::FingerDown, start, 0);
      if (held) at += random.Range(10, 45);
      const int steps = random.Range(0, 20);
      for (int step = 1; step <= steps; ++step) {
        ++at;
        touch(WindowEvent::Kind::FingerMove, Lerp(start, end, static_cast<float>(step) / steps), 0);
      }
      at += 1;
      touch(WindowEvent::Kind::FingerUp, steps ? end : start, 0);
    } else {  // two fingers that pinch or spread
      const Vec2 middle = Anywhere();
      const Vec2 reach = Vec2(random.Range(-200.0f, 200.0f), random.Range(-150.0f, 150.0f));
      const float spread = random.Value() < 0.5f ? 0.3f : 2.0f;
      touch(WindowEvent::Kind::FingerDown, Clamped(middle + reach), 0);
      at += random.Range(0, 3);
      touch(WindowEvent::Kind::FingerDown, Clamped(middle - reach), 1);
      const int steps = random.Range(3, 20);
      for (int step = 1; step <= steps; ++step) {
        ++at;
        const float scale = Lerp(1.0f, spread, static_cast<float>(step) / steps);
        touch(WindowEvent::Kind::FingerMove, Clamped(middle + reach * scale), 0);
        touch(WindowEvent::Kind::FingerMove, Clamped(middle - reach * scale), 1);
      }
      ++at;
      touch(WindowEvent::Kind::FingerUp, Clamped(middle + reach * spread), 0);
      at += random.Range(0, 3);
      touch(WindowEvent::Kind::FingerUp, Clamped(middle - reach * spread), 1);
    }
  }

  Vec2 Size() const { return Vec2(phone.Get<Screen>().size); }
  Vec2 Clamped(Vec2 pixel) const { return glm::clamp(pixel, Vec2(0), Size() - 1.0f); }
  Vec2 Near(Vec2 pixel) { return Clamped(pixel + Vec2(random.Range(-120.0f, 120.0f), random.Range(-120.0f, 120.0f))); }

  static bool IsSpared(const SceneObject& object) {
    return std::ranges::find(kSpared, object.name) != std::end(kSpared);
  }

  Vec2 Anywhere() {
    for (;;) {
      const Vec2 pixel(random.Range(0.0f, Size().x - 1), random.Range(0.0f, Size().y - 1));
      if (!IsOnSpared(pixel)) return pixel;
    }
  }

  Vec2 OnAControl() {
    std::vector<Vec2> middles;
    for (const Ref<UiControl>& control : FindAllByType<UiControl>()) {
      const SceneObject& object = control->GetObject();
      if (!control->IsActiveAndEnabled() || !control->IsInteractable() || IsSpared(object)) continue;
      if (IsSparedAbove(object)) continue;
      const Ref<UiRect> rect = control->GetComponent<UiRect>();
      const Vec2 middle = rect ? rect->ScreenRect().Center() : Vec2(-1);
      if (Rect{Vec2(0), Size()}.Contains(middle)) middles.push_back(middle);
    }
    if (middles.empty()) return Anywhere();
    return middles[random.Range(0, static_cast<int>(middles.size()))];
  }

  static bool IsSparedAbove(const SceneObject& object) {
    for (Ref<SceneObject> step = object.Parent(); step; step = step->Parent()) {
      if (IsSpared(*step)) return true;
    }
    return false;
  }

  Runtime& phone;
  Random random;
  std::deque<Planned> planned;
  std::vector<Rect> spared;
  int64_t frame = 0;
  size_t gestures = 0;
};

/// One thing that a peer knows of the battle. Those for `everyone` must be on every phone; the others only on some.
struct Fact {
  std::string value;
  Vec3 place{0};
  bool everyone = true;
};
using Facts = std::map<std::string, Fact>;

// What the current runtime holds of the battle. On a phone, stocks and research only of its own player.
Facts Gather() {
  Facts facts;
  for (const auto& [id, unit] : DictionaryUnitsNetworkSyncronized::Instance->AllUnits()) {
    facts[fmt::format("unit {}", id)] = {fmt::format("of {} type {} level {} health {}", unit->PlayerIdLogin(),
                                                     unit->SoUnitTypeId(), unit->LevelUnit(), HealthOf(unit)),
                                         unit->WorldPosition()};
  }
  for (const auto& [id, building] : DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings()) {
    facts[fmt::format("building {}", id)] = {
        fmt::format("of {} cost {} health {} stage {} finished {}", building->PlayerIdLogin(),
                    building->BuildingCreateCostId(), building->RefHealthPointsComponent().HealthPoints(),
                    building->ConstructionLevelIndex(), building->ConstructionBuildingFinished()),
        building->WorldPosition()};
  }
  for (const Ref<TemplateBaseToBuilding>& site : FindAllByType<TemplateBaseToBuilding>()) {
    if (!site->IsSpawned()) continue;
    const Vec3 place = site->WorldPosition();
    facts[fmt::format("site of {} cost {} at {:.0f} {:.0f}", site->PlayerIdLogin(), site->BuildingCreateCostId(),
                      place.x, place.z)] = {"", place};
  }
  for (const Ref<WorldResource>& resource : FindAllByType<WorldResource>()) {
    if (!resource->IsSpawned()) continue;
    const Vec3 place = resource->WorldPosition();
    facts[fmt::format("resource at {:.1f} {:.1f}", place.x, place.z)] = {
        fmt::format("{} left, gathered {}", resource->ResourcesQuantityLeft(), resource->IsFullyGathered()), place};
  }
  // The resource grid a column at a time: wood, gold, food or nothing. Each peer draws its own look for a tree.
  GridmapResources::Instance->RefGridResourcesValues().ForEachCell([&](int x, int, NatureResourceType value) {
    facts[fmt::format("cells at x {}", x)].value += GetIfNatureResourceTypeIsWood(value)   ? 'w'
                                                    : GetIfNatureResourceTypeIsGold(value) ? 'g'
                                                    : GetIfNatureResourceTypeIsFood(value) ? 'f'
                                                                                           : '.';
  });

  const DictionaryConnectionPlayers& players = *DictionaryConnectionPlayers::Instance;
  const bool server = NetworkServer::Current().IsStarted();
  for (const auto& [login, player] : players.DictionaryPlayerIdLoginPlayerObjects()) {
    if (!server && login != DictionaryConnectionPlayers::LocalPlayerIdLogin()) continue;
    const ResourceAmounts stocks = player->RefPlayerResources->Stocks();
    facts["stocks of " + login] = {
        fmt::format("wood {} gold {} food {}", stocks.wood, stocks.gold, stocks.food), {}, false};
    std::string known;
    for (uint16_t id = 0; id < DictionarySOTechnology::Instance->QuantityTechnologies(); ++id) {
      if (player->RefDictionaryTechnologiesPlayer->GetIfTechnologyIsResearched(id)) known += fmt::format(" {}", id);
    }
    facts["research of " + login] = {known, {}, false};
  }
  return facts;
}

// Where the phone disagrees with every one of the server's recent states. A fact's value must be that of one state,
// and its place, within a little, that of one state too, not necessarily the same: places come on their own way, and
// may overtake or trail the rest. One that the server held throughout must be on the phone.
std::vector<std::string> Disagreements(const Facts& phone, const std::deque<Facts>& server) {
  constexpr float kPlaceTolerance = 0.5f;  // metres
  std::vector<std::string> found;
  for (const auto& [key, fact] : phone) {
    const auto held = [&](const auto& agrees) {
      return std::ranges::any_of(server, [&](const Facts& state) {
        const auto there = state.find(key);
        return there != state.end() && agrees(there->second);
      });
    };
    if (held([&](const Fact& their) { return their.value == fact.value; }) &&
        held([&](const Fact& their) { return Distance(their.place, fact.place) <= kPlaceTolerance; }))
      continue;
    const auto last = server.back().find(key);
    found.push_back(last == server.back().end()
                        ? fmt::format("{}: {} at {:.2f} {:.2f}, which the server does not have", key, fact.value,
                                      fact.place.x, fact.place.z)
                        : fmt::format("{}: {} at {:.2f} {:.2f}, where the server has {} at {:.2f} {:.2f}", key,
                                      fact.value, fact.place.x, fact.place.z, last->second.value, last->second.place.x,
                                      last->second.place.z));
  }
  for (const auto& [key, fact] : server.front()) {
    if (!fact.everyone || phone.contains(key)) continue;
    if (std::ranges::all_of(server, [&](const Facts& state) { return state.contains(key); }))
      found.push_back(fmt::format("{}: missing, where the server has {}", key, fact.value));
  }
  return found;
}

// The simulated minutes to touch for: a short while by default, or as many as VARNOKAST_TOUCH_MINUTES says.
float TouchMinutes() {
#if __has_feature(address_sanitizer)
  constexpr float kShortWhile = 1.0f / 3;  // five sanitized runtimes step slowly
#else
  constexpr float kShortWhile = 1;
#endif
  const char* minutes = std::getenv("VARNOKAST_TOUCH_MINUTES");
  return minutes ? std::strtof(minutes, nullptr) : kShortWhile;
}

/// The phones of a battle, each with its hand.
class RandomHands {
 public:
  RandomHands(TestBattle& battle, uint64_t seed) : battle(battle) {
    for (size_t index = 0; index < battle.Phones(); ++index) hands.emplace_back(battle.Phone(index), seed + index);
  }

  int frames = 0;  ///< touched

  /// Touches for that many frames, or until the battle is decided; gives whether it was.
  bool Touch(int count, const std::function<bool()>& decided) {
    for (int frame = 0; frame < count; ++frame, ++frames) {
      for (RandomHand& hand : hands) hand.Frame();
      battle.Step();
      battle.Server();
      if (decided()) return true;
    }
    return false;
  }

  size_t Gestures() const {
    size_t sum = 0;
    for (const RandomHand& hand : hands) sum += hand.Gestures();
    return sum;
  }

 private:
  TestBattle& battle;
  std::vector<RandomHand> hands;
};

/// Touches are made a frame at a time, at the pace that phones run.
constexpr float kFrameSeconds = 1.0f / 30;

int FramesToTouch() { return static_cast<int>(TouchMinutes() * 60 / kFrameSeconds); }

struct Mode {
  BattleMode mode;
  std::vector<uint8_t> empires;
  size_t spectators = 0;
};

bool Decided() { return BattleWinner::Instance->ThereIsWinner(); }

// The hands rest for a while as the battle goes on; each phone must then show one of the server's latest states. A
// battle that is decided meanwhile is being taken down, and is not compared: gives whether it was.
bool CompareWithTheServer(TestBattle& battle) {
  std::deque<Facts> server;
  for (int frame = 0; frame < 100; ++frame) {
    battle.Step();
    battle.Server();
    if (Decided()) return false;
    server.push_back(Gather());
  }
  for (size_t index = 0; index < battle.Phones(); ++index) {
    battle.Phone(index);
    EXPECT_TRUE(NetworkClient::Current().IsStarted()) << index << ": " << NetworkClient::Current().StopReason();
    const std::vector<std::string> wrong = Disagreements(Gather(), server);
    EXPECT_TRUE(wrong.empty()) << "phone " << index << " disagrees on " << wrong.size() << ":\n"
                               << fmt::format("{}", fmt::join(wrong, "\n"));
  }
  return true;
}

// Plays one battle of the mode with touches for up to that many frames, and compares the phones with the server every
// simulated minute and at the end; gives the frames touched.
int PlayOneBattle(const Mode& mode, int frames, uint64_t seed) {
  constexpr int kBetweenComparisons = static_cast<int>(60 / kFrameSeconds);
  TestBattle battle({.mode = mode.mode, .empires = mode.empires, .start = false});
  battle.frameSeconds = kFrameSeconds;
  battle.Shared<SimulatedNetwork>().conditions = {.loss = 0.1f, .delay = 0.15f, .jitter = 0.03f};
  const size_t players = battle.Phones();
  for (size_t index = 0; index < players; ++index) battle.Join(index);
  battle.RunToStart();
  // Only a custom battle may be watched; the spectators make up the four phones.
  for (size_t spectator = 0; spectator < mode.spectators; ++spectator) battle.Enter(battle.AddSpectator());
  battle.Run(3);

  RandomHands hands(battle, seed);
  int comparisons = 0;
  bool decided = false;
  while (hands.frames < frames && !decided && !testing::Test::HasFailure()) {
    decided =
        hands.Touch(std::min(kBetweenComparisons, frames - hands.frames), Decided) || !CompareWithTheServer(battle);
    comparisons += decided ? 0 : 1;
  }
  battle.Server();
  fmt::print("{:.1f} minutes, {} gestures, {} comparisons, {}; the server holds {} units, {} buildings and {} sites\n",
             hands.frames * kFrameSeconds / 60, hands.Gestures(), comparisons, decided ? "decided" : "not decided",
             DictionaryUnitsNetworkSyncronized::Instance->AllUnits().size(),
             DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings().size(),
             FindAllByType<TemplateBaseToBuilding>().size());
  return hands.frames;
}

class RandomTouches : public testing::TestWithParam<Mode> {};

// A battle that is decided before the time is up is followed by another, until the phones have been touched for all
// of it.
TEST_P(RandomTouches, OverALossySlowLinkLogNoErrorAndAgreeWithTheServer) {
  const int frames = FramesToTouch();
  for (int touched = 0, battle = 0; touched < frames && !HasFailure(); ++battle) {
    touched += PlayOneBattle(GetParam(), frames - touched, 1400 + 10 * battle) + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomTouches,
                         testing::Values(Mode{BattleMode::Battle1vs1}, Mode{BattleMode::Battle2vs2},
                                         Mode{BattleMode::BattlePvpAll}, Mode{BattleMode::BattleRoyal},
                                         Mode{BattleMode::BattleCustom, {0, 1}, 2}),
                         [](const auto& info) { return std::string(EnumName(info.param.mode)); });

struct Stage {
  std::string name;
  BattleOptions options;
};

class RandomTouchesInAStage : public testing::TestWithParam<Stage> {};

// A stage is hosted by its phone, so there is no link to trouble and nothing to disagree with; its story, its
// computer players and its panels meet the same touches.
TEST_P(RandomTouchesInAStage, LogNoError) {
  const int frames = FramesToTouch();
  for (int touched = 0, round = 0; touched < frames && !HasFailure(); ++round) {
    StageBattle battle(GetParam().options);
    battle.frameSeconds = kFrameSeconds;
    RandomHands hands(battle, 1400 + 10 * round);
    hands.Touch(frames - touched, [] { return StageBattle::Decided(); });
    touched += hands.frames + 1;
    battle.Run(3);
    battle.Server();
    fmt::print("{:.1f} minutes, {} gestures; the stage {}; {} units and {} buildings\n",
               hands.frames * kFrameSeconds / 60, hands.Gestures(),
               StageBattle::Decided() ? (StageBattle::Won() ? "is won" : "is lost") : "goes on",
               DictionaryUnitsNetworkSyncronized::Instance->AllUnits().size(),
               DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings().size());
  }
}

const Stage kStages[] = {
    {"Border", {.map = "world/maps/campaign/border", .stageScene = "StageRevazarorivBorder"}},
    {"Escort", {.map = "world/maps/campaign/escort", .stageScene = "StageRevazarorivEscort"}},
    {"Siege", {.map = "world/maps/campaign/siege", .stageScene = "StageRevazarorivSiege"}},
    {"Valley",
     {.empires = {0, 0, 1},
      .teams = {0, 0, 1},
      .map = "world/maps/campaign/valley",
      .stageScene = "StageRevazarorivValley"}},
    {"Waking",
     {.empires = {1, 1, 0},
      .teams = {0, 0, 1},
      .map = "world/maps/campaign/waking",
      .stageScene = "StageZovezivuzirWaking"}},
    {"Colossus", {.empires = {1, 0}, .map = "world/maps/campaign/colossus", .stageScene = "StageZovezivuzirColossus"}},
};

INSTANTIATE_TEST_SUITE_P(Campaign, RandomTouchesInAStage, testing::ValuesIn(kStages),
                         [](const auto& info) { return info.param.name; });

TEST(RandomTouchesInTheStages, ReachEveryStageOfTheShippedCampaigns) {
  Rig rig;
  rig.Start();
  for (const Ref<SOCampaingStage>& stage : ShippedStages()) {
    const std::string map = stage->soNatureMapData ? stage->soNatureMapData->ContentId() : "";
    EXPECT_TRUE(std::ranges::any_of(kStages,
                                    [&](const Stage& touched) {
                                      return touched.options.stageScene == stage->sceneNameCampaingStage &&
                                             touched.options.map == map;
                                    }))
        << stage->ContentId() << ", with the scene '" << stage->sceneNameCampaingStage << "' on " << map
        << ", is missing from kStages";
  }
}

}  // namespace
}  // namespace varnokast
