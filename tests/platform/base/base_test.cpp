/*
 * Covers the ground the rest of the platform stands on: records read and written as JSON and YAML,
 * ordered containers, rounding, rotations, curves and random numbers. For JSON there are two ways
 * to the same result, a direct reader and writer and a general one through a tree of nodes, and a
 * large part of the tests holds the one against the other. The containers are likewise compared
 * with a plain list that takes the same steps. The small records declared here exist to give the
 * codecs each kind of field they must handle.
 */
#include <gmock/gmock.h>

#include "platform/base/codec.h"
#include "platform/base/curve.h"
#include "platform/base/geometry.h"
#include "platform/base/ordered.h"
#include "platform/base/random.h"

namespace varnokast {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The values are single bits, so Swift and Tough together are 3, while 4 is a bit without a name
// and must be refused. JSON carries the number and YAML the names.
enum class Trait : uint8_t { None = 0, Swift = 1, Tough = 2 };
DESCRIBE_FLAGS(Trait, None, Swift, Tough)

struct Recruit {
  // The defaults are part of the expectations: a field that is missing from the text keeps them.
  std::string name = "nobody";
  uint8_t level = 1;
  Trait traits = Trait::None;
  std::vector<Vec2> route;
  // Written in the order of insertion, so key 7 comes before 3 in the JSON below.
  OrderedMap<int, float> bonuses;
  bool operator==(const Recruit&) const = default;
  RECORD(Recruit, (name, level, traits, route, bonuses))
};

TEST(Records, GoThroughJsonAndBack) {
  // The name is text that looks like a number. It must keep its quotes in JSON, or it would come
  // back as a number.
  const Recruit recruit{"12", 200, Trait::Swift | Trait::Tough, {{1, 0.1f}}, {{7, 0.5f}, {3, 2}}};
  const std::string json = ToJson(recruit);
  EXPECT_EQ(json, R"({"name":"12","level":200,"traits":3,"route":[[1,0.1]],"bonuses":{"7":0.5,"3":2}})");
  EXPECT_EQ(FromJson<Recruit>(json), recruit);
  // JSON passes over unknown fields, so data written by a newer version can still be read. The
  // YAML reader below treats the same thing as an error.
  EXPECT_EQ(FromJson<Recruit>(R"({"fromANewerVersion":1})"), Recruit());
}

TEST(Records, WriteNumbersBareAndEscapeWhatTextNeeds) {
  // A plain node goes out bare only if its text is exactly a JSON number or a word such as true;
  // near misses like 01, 1. or a trailing space are quoted. Control characters are escaped,
  // letters beyond ASCII stay as they are, and a byte that is not UTF-8 becomes the replacement
  // character.
  const std::pair<Node, std::string> kCases[] = {
      {Node::Plain("12"), "12"},
      {Node::Plain("-0.5e+3"), "-0.5e+3"},
      {Node::Plain("0"), "0"},
      {Node::Plain("true"), "true"},
      {Node::Quoted("12"), R"("12")"},
      {Node::Plain("01"), R"("01")"},
      {Node::Plain("1."), R"("1.")"},
      {Node::Plain("-"), R"("-")"},
      {Node::Plain("1e"), R"("1e")"},
      {Node::Plain("1 "), R"("1 ")"},
      {Node::Plain("Infinity"), R"("Infinity")"},
      {Node::Plain("a \"b\" \\ c"), R"("a \"b\" \\ c")"},
      {Node::Plain("line\nnext\x01"), R"("line\nnext\u0001")"},
      {Node::Plain("Doña"), R"("Doña")"},
      {Node::Plain("bad \xff"), "\"bad \xEF\xBF\xBD\""},
      {Node::Map({{"k\"ey", Node::Plain("7")}, {"plain", Node::List({Node::Plain("x"), Node()})}}),
       R"({"k\"ey":7,"plain":["x",null]})"},
  };
  for (const auto& [node, json] : kCases) EXPECT_EQ(WriteJson(node), json) << json;
}

TEST(Records, BadJsonGivesNothing) {
  // Well-formed JSON can fail as well: 256 does not fit the level's byte, 4 is no known trait and
  // 1e99 is beyond a float. The hundred thousand brackets must be refused without exhausting the
  // stack.
  for (const std::string& json :
       std::vector<std::string>{"", "null", "{", "[]", R"({"level":256})", R"({"level":"1"})", R"({"level":1.5})",
                                R"({"traits":4})", R"({"route":[[1e99,0]]})", std::string(100000, '[')}) {
    EXPECT_EQ(FromJson<Recruit>(json), std::nullopt) << json.substr(0, 30);
  }
}

struct Badge {
  std::string title;
  bool worn = false;
  bool operator==(const Badge&) const = default;
  RECORD(Badge, (title, worn))
};

// Several defaults differ from zero on purpose of comparison: a reader that cleared a null or
// missing field instead of leaving it would be found out by rank, morale or reach.
struct Veteran {
  std::optional<std::string> nickname;
  uint8_t rank = 3;
  int16_t morale = -1;
  double joinedAt = 0;
  float reach = 1;
  std::vector<uint16_t> kills;
  std::vector<bool> medals;
  std::vector<Badge> badges;
  OrderedMap<std::string, std::string> gear;
  Badge best;
  bool operator==(const Veteran&) const = default;
  RECORD(Veteran, (nickname, rank, morale, joinedAt, reach, kills, medals, badges, gear, best))
};

// The direct reader gives up on whatever it is not sure of, and the tree reads it instead. What it does read, it
// reads as the tree does, and what it writes is what the tree writes.
TEST(Records, ReadAndWrittenDirectlyAsThroughTheTree) {
  // Takes the integers to the ends of their ranges, 255, -32768 and 65535, and includes an empty
  // badge and an empty key.
  const std::string kWhole =
      R"({"nickname":"Ax","rank":255,"morale":-32768,"joinedAt":1767049832.125,"reach":0.1,"kills":[0,65535],)"
      R"("medals":[true,false],"badges":[{"title":"a","worn":true},{}],"gear":{"helm":"iron","":"x"},)"
      R"("best":{"title":"b"}})";
  // Forty levels are within what the direct reader follows by itself; seventy are beyond it and go
  // to the tree.
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  const std::string tooDeep = std::string(70, '[') + std::string(70, ']');
  // Forms that the direct reader must manage alone, among them nulls, repeated keys, unknown
  // fields of any shape and numbers with more digits than a double holds.
  const std::string kDirect[] = {
      kWhole,
      " \t\r\n" + kWhole + "\n ",
      "{}",
      R"({"nickname":null,"rank":null,"kills":null,"gear":null,"best":null,"badges":[null,{"worn":null}]})",
      R"({"kills":[1,null,2],"gear":{"a":null}})",
      R"({"rank":1,"rank":2,"best":{"title":"x"},"best":{"worn":true},"gear":{"k":"1","k":"2"}})",
      R"({"gear":{"k":"1"},"gear":{"j":"2"},"kills":[1],"kills":[2],"nickname":"a","nickname":null})",
      R"({"unknown":{"a":[1,-2.5e-3,true,false,null,"x",{"b":{}}]},"rank":4,"later":[]})",
      "{\"unknown\":" + deep + "}",
      R"({"joinedAt":-0})",
      R"({"joinedAt":-0.0,"reach":-0})",
      R"({"joinedAt":12345678901234567890123,"reach":1e-3})",
      R"({"joinedAt":1E+2})",
      R"({"rank":-0})",
      R"({"morale":-32767,"unknown":-123456789012345678901234567890})",
  };
  // Being listed here does not make a text wrong. Escapes are valid and the tree reads them, while
  // others are broken for both readers. One name is split into two literals because a hex escape
  // would swallow the letter a after it, and the length 11 keeps the zero byte behind the ten
  // characters of the record.
  const std::string kOther[] = {
      R"({"unknown":"a\"b\\c\u00e9\n","rank":4})",
      R"({"nickname":"a\"b\\c\u00e9\nd\/"})",
      "{\"nickname\":\"Do\xc3\xb1"
      "a\"}",
      "{\"nickname\":\"bad \xff\"}",
      "{\"nickname\":\"tab\there\"}",
      R"({"\u006eickname":"escaped key","ra\u006ek":9})",
      R"({"gear":{"h\u0065lm":"iron"}})",
      R"({"nickname":5,"best":{"title":true}})",
      R"({"nickname":-0})",
      R"({"joinedAt":1e400})",
      R"({"reach":1e300})",
      R"({"unknown":[1e999],"rank":4})",
      R"({"unknown":{"far":-1e400}})",
      R"({"rank":256})",
      R"({"rank":-1})",
      R"({"rank":1.0})",
      R"({"rank":1e1})",
      R"({"rank":"1"})",
      R"({"morale":-32769})",
      R"({"morale":999999999999999999})",
      R"({"morale":9999999999999999999})",
      R"({"kills":[01]})",
      R"({"kills":[1,]})",
      R"({"kills":[,1]})",
      R"({"medals":[1]})",
      R"({"medals":["true"]})",
      R"({"badges":{"title":"a"}})",
      R"({"gear":["iron"]})",
      R"({"gear":{"helm":1}})",
      R"({"best":[]})",
      R"({"rank":4,})",
      R"({"rank" 4})",
      R"({"rank":4}x)",
      R"({"rank":4}{})",
      R"({"rank":tru})",
      R"({"nickname":"open)",
      R"({"rank":4)",
      R"({'rank':4})",
      R"({"unknown":[1 2]})",
      R"({"unknown":-})",
      R"({"unknown":.5})",
      R"({"unknown":+1})",
      R"({"unknown":NaN})",
      "{\"unknown\":" + tooDeep + "}",
      "\xEF\xBB\xBF{\"rank\":4}",
      std::string("{\"rank\":4}\0", 11),
      "",
      " ",
      "null",
      "nul",
      "[]",
      "4",
      R"("x")",
  };
  // Holds a result against the tree's: both must fail, or both give the same value.
  const auto sameAsTree = [](const std::optional<Veteran>& veteran, const std::string& json) {
    const std::optional<Veteran> tree = json_detail::ReadThroughTree<Veteran>(json);
    EXPECT_EQ(veteran, tree) << json.substr(0, 60);
    if (!veteran || !tree) return;
    // Compares the written text as well as the values, since -0.0 equals 0.0 and a lost sign would
    // pass the comparison above.
    EXPECT_EQ(ToJson(*veteran), WriteJson(ToNode(*tree))) << json.substr(0, 60);
    EXPECT_EQ(ToJson(*veteran), WriteJson(ToNode(*veteran))) << json.substr(0, 60);
  };
  for (const std::string& json : kDirect) {
    // Asks the direct reader itself. FromJson would turn to the tree after a refusal and hide it.
    EXPECT_TRUE(direct_json::TryRead<Veteran>(json)) << json.substr(0, 60);
    sameAsTree(direct_json::TryRead<Veteran>(json), json);
  }
  for (const std::string& json : kOther) {
    EXPECT_FALSE(direct_json::TryRead<Veteran>(json)) << json.substr(0, 60);
    // Here the refusal is settled, and the question is whether FromJson, with the tree behind it,
    // still gives the right answer.
    sameAsTree(FromJson<Veteran>(json), json);
  }
  // Values that are written but not read back: text that needs escapes, a very small float,
  // infinity and NaN. Only the texts are compared, as NaN does not even equal itself.
  for (const Veteran& veteran :
       {Veteran{"Q\"\xc3\xa9", 7, 300, 0.5, 1e-8f, {9}, {true}, {{"x\n", true}}, {{"k", "\x01"}}},
        Veteran{.joinedAt = INFINITY, .reach = NAN}}) {
    EXPECT_EQ(ToJson(veteran), WriteJson(ToNode(veteran)));
  }
  // Adds flags, points and a map with integer keys, which Veteran lacks.
  const Recruit recruit{"r", 2, Trait::Swift, {{1, 2}}, {{3, 4}}};
  EXPECT_EQ(ToJson(recruit), WriteJson(ToNode(recruit)));
}

// Has a record's field list and also a codec of its own further down. The codec must win, wherever
// the record appears.
struct Stamp {
  int day = 0;
  int month = 0;
  bool operator==(const Stamp&) const = default;
  RECORD(Stamp, (day, month))
};

// Holds the stamp both directly and in a list, as either could miss the stamp's own form.
struct Letter {
  std::string to;
  Stamp sent;
  std::vector<Stamp> seen;
  bool operator==(const Letter&) const = default;
  RECORD(Letter, (to, sent, seen))
};

}  // namespace

/// A record with a written form of its own: "day/month".
template <>
struct Codec<Stamp> {
  // The specialization has to come before the first use of the codec for this type and cannot
  // stand in the unnamed namespace, which is closed above and opened again below for that reason.
  // The text is split at its first slash: 29/12 gives day 29 and month 12.
  static void Read(const Node& node, Stamp& value, const Reading&) {
    const std::string& text = node.Text();
    const size_t slash = text.find('/');
    value = {std::stoi(text.substr(0, slash)), std::stoi(text.substr(slash + 1))};
  }
  static Node Write(const Stamp& value) {
    return Node::Quoted(std::to_string(value.day) + "/" + std::to_string(value.month));
  }
};

namespace {

TEST(Records, KeepTheirOwnWrittenFormInsideOthersInJson) {
  const Letter letter{"Ana", {29, 12}, {{1, 1}, {2, 3}}};
  const std::string json = ToJson(letter);
  EXPECT_EQ(json, R"({"to":"Ana","sent":"29/12","seen":["1/1","2/3"]})");
  EXPECT_EQ(FromJson<Letter>(json), letter);
}

TEST(Records, YamlErrorsNameFileAndLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"name: a\nlevl: 2", "army.yaml:2: Recruit has no field 'levl'"},
      {"name: a\n\ntraits: [Swift, Brave]", "army.yaml:3: 'Brave' is none of None, Swift, Tough"},
      {"level: 1\nlevel: 2", "army.yaml:2: 'level' is written twice"},
      {"route:\n  - [1, 2, 3]", "army.yaml:2: expected a list of 2 values"},
      {"name: a\nroute: ]", "army.yaml:2: "},
  };
  for (const auto& [yaml, message] : kCases) {
    EXPECT_THAT([&] { ReadAs<Recruit>(ParseYaml(yaml, "army.yaml")); },
                testing::ThrowsMessage<DataError>(HasSubstr(message)));
  }
}

TEST(OrderedContainers, KeepInsertionOrderThroughRemovals) {
  // Removing 9 and 5 leaves 2; 9 then comes back at the end rather than in its old place.
  // Inserting 2 again is refused and leaves its value b.
  OrderedMap<int, char> map{{9, 'a'}, {2, 'b'}, {5, 'c'}};
  EXPECT_TRUE(map.erase(9));
  EXPECT_TRUE(map.erase(5));
  map[9] = 'd';
  EXPECT_FALSE(map.insert(2, 'x'));
  EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(std::pair(2, 'b'), std::pair(9, 'd')));
  EXPECT_EQ(map.at(9), 'd');
  EXPECT_EQ(map.Find(5), nullptr);
}

// Small tables walk their elements and large ones hash them; a table that grows and shrinks across that size must
// behave as the plain list of what was added and not yet removed.
TEST(OrderedContainers, BehaveAlikeSmallAndLarge) {
  for (const int count : {3, 8, 9, 40, 200, 300}) {
    SCOPED_TRACE(count);
    OrderedSet<uint16_t> set;
    OrderedMap<uint16_t, int> map;
    // The model to compare with: the keys present, in the order they were added.
    std::vector<uint16_t> expected;
    // Seeded with the count, so a failure repeats with the same steps.
    Random random(count);
    for (int step = 0; step < 4 * count; ++step) {
      // Keys come from as many values as the count, so they soon repeat and both branches below
      // are taken often.
      const auto key = static_cast<uint16_t>(random.Range(0, count));
      const bool present = std::ranges::find(expected, key) != expected.end();
      ASSERT_EQ(set.contains(key), present);
      ASSERT_EQ(map.Find(key) != nullptr, present);
      // A key that is present is removed at every third step. At the others it is inserted again,
      // which must report false and leave it in its place.
      if (present && step % 3 == 0) {
        std::erase(expected, key);
        EXPECT_TRUE(set.erase(key));
        EXPECT_TRUE(map.erase(key));
      } else {
        if (!present) expected.push_back(key);
        EXPECT_EQ(set.insert(key), !present);
        EXPECT_EQ(map.insert(key, key * 2), !present);
      }
      // Three quarters through, everything is removed, and the last quarter of the steps fills the
      // same tables again.
      if (step == 3 * count) {
        // Emptied, a table starts afresh.
        for (const uint16_t gone : expected) {
          EXPECT_TRUE(set.erase(gone));
          EXPECT_TRUE(map.erase(gone));
        }
        expected.clear();
        ASSERT_TRUE(set.empty() && map.empty());
      }
    }
    // Compares order as well as content. It stops the test on a mismatch, since the loop below
    // indexes the map by the model's size.
    ASSERT_EQ(set.Values(), expected);
    for (size_t index = 0; index < expected.size(); ++index) {
      EXPECT_EQ((map.begin() + static_cast<ptrdiff_t>(index))->first, expected[index]);
      EXPECT_EQ(map.at(expected[index]), expected[index] * 2);
    }
  }
}

TEST(Numbers, RoundHalfToEvenAndConvertAnyFloat) {
  // A half goes to the even neighbor: 0.5 to 0, but 1.5 and 2.5 both to 2.
  EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(2.5f), RoundToInt(-1.5f)}),
              ElementsAre(0, 2, 2, -2));
  // A plain cast of NaN or of a value beyond the integer's range is undefined in C++, so the
  // results here are fixed by the function: 0 and the nearest limit.
  EXPECT_EQ(FloorToInt(NAN), 0);
  EXPECT_EQ(FloorToInt(1e20f), INT32_MAX);
}

TEST(Rotations, AreLeftHandedAndSurviveEulerAngles) {
  // A quarter turn about the upright axis takes forward to the right, and one about the sideways
  // axis tips it down.
  EXPECT_LT(Distance(Euler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(Distance(Euler({90, 0, 0}) * kForward, -kUp), 1e-5f);
  EXPECT_LT(Distance(EulerAngles(Euler({50, -120, 30})), Vec3(50, -120, 30)), 1e-3f);
  // Straight up is the awkward direction, as it leaves no sideways axis to be had from the world's
  // up.
  for (const Vec3 direction : {Vec3(3, 1, -2), kUp, -kForward}) {
    EXPECT_LT(Distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
  }
}

TEST(Curves, FollowTheirKeysAndShapes) {
  const auto curve = [](const char* yaml) { return ReadAs<Curve>(ParseYaml(yaml, "")); };
  // 1.5 is a quarter of the way from 1 to 3, so the value is a quarter of the way from 10 to 20.
  // Outside the keys the nearest end value holds.
  EXPECT_FLOAT_EQ(curve("[[1, 10], [3, 20]]").Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(curve("[[1, 10], [3, 20]]").Evaluate(-5), 10);
  EXPECT_FLOAT_EQ(curve("[[1, 10], [3, 20]]").Evaluate(9), 20);
  EXPECT_FLOAT_EQ(curve("ease_in").Evaluate(0.5f), 0.25f);
  EXPECT_GT(curve("overshoot").Evaluate(0.6f), 1.05f);
}

TEST(RandomNumbers, RepeatFromASeedAndFillTheirRange) {
  Random first(7), second(7);
  OrderedSet<int> seen;
  for (int draw = 0; draw < 200; ++draw) {
    // The upper end is excluded, so four values are possible. With 200 draws from a fixed seed the
    // outcome is the same in each run.
    const int value = first.Range(-2, 2);
    EXPECT_EQ(value, second.Range(-2, 2));
    seen.insert(value);
  }
  EXPECT_THAT(seen.Values(), testing::UnorderedElementsAre(-2, -1, 0, 1));
}

}  // namespace
}  // namespace varnokast
