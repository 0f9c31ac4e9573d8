/*
 * Proves that a single fault in the content is told once, with the right file and line. Each
 * BadContent holds an Edit and the message expected from it. Applied turns the edit into a
 * replacement or an addition, a Rig starts on the shipped content with that change, and Errors
 * gathers what loading or the game's rules report.
 */
#include "content/checks.h"

#include <fstream>

#include "platform/base/files.h"
#include "support/rig.h"

namespace varnokast {
namespace {

/// A shipped file with one change, or text added to its end when the path ends in ".append".
struct Edit {
  std::string path;
  // Must stand in the shipped file word for word, line breaks and indentation included.
  std::string from;  ///< empty to append `to`
  std::string to;
};

// One case: the name becomes part of the test's name, and error is the whole message, not a part
// of it.
struct BadContent {
  std::string name;
  Edit edit;
  std::string error;

  // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
  // struct.
  friend void PrintTo(const BadContent& content, std::ostream* out) { *out << content.name; }
};

// A file that cannot be opened gives an empty text, which Applied then turns into an exception, as
// its search finds nothing.
std::string ShippedText(const std::string& path) {
  std::ifstream file(ProgramFolder() + "/content/" + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::map<std::string, std::string> Applied(const Edit& edit) {
  if (edit.from.empty()) return {{edit.path + ".append", edit.to}};
  std::string text = ShippedText(edit.path);
  const size_t at = text.find(edit.from);
  // Stops a case whose edit would change nothing after the shipped file was reworded.
  if (at == std::string::npos) throw std::runtime_error(edit.path + " no longer says " + edit.from);
  // Replaces the first occurrence alone, so `from` has to be long enough to meet the right place
  // first.
  return {{edit.path, text.replace(at, edit.from.size(), edit.to)}};
}

/// What loading finds, or, when it finds nothing, what the game's own rules find.
std::vector<std::string> Errors() {
  // Loading goes first and ends the search if it finds something: the game's rules follow
  // references that a failed load may leave unset.
  std::vector<std::string> errors = Content::Current().CheckEverything();
  if (!errors.empty()) return errors;
  for (const auto& check : {TypeIdsGivenTwice, EmpireListsAtFault}) std::ranges::copy(check(), back_inserter(errors));
  return errors;
}

const BadContent kBadContent[] = {
    {"UnitTypeWithTheIdOfAnother",
     {"units/types.yaml", "  hero: {id: 0}\n", "  hero: {id: 0}\n  halberdier: {id: 0}\n"},
     "content/units/types.yaml:5: halberdier has the id 0 of hero (content/units/types.yaml:4)"},
    {"BuildingTypeWithTheIdOfAnother",
     {"buildings/types.yaml", "", "  shrine: {id: 3}\n"},
     "content/buildings/types.yaml:17: shrine has the id 3 of barracks (content/buildings/types.yaml:7)"},
    {"TechnologyListedTwice",
     {"empires/revazaroriv/empire.yaml", "", "arraySOTechnologies+: [empires/technologies/town]\n"},
     "content/empires/revazaroriv/empire.yaml:6: the Revazaroriv list empires/technologies/town twice in "
     "arraySOTechnologies"},
    {"CostThatTheEmpireLacks",
     {"empires/zovezivuzir/empire.yaml", "arraySOUnitCreateCost+: [units/bomber/cost, ", "arraySOUnitCreateCost+: ["},
     "content/empires/zovezivuzir/buildings/graveyard.yaml:8: the Zovezivuzir graveyard trains the bomber at the "
     "cost empires/zovezivuzir/units/bomber/cost, which is not in the empire's arraySOUnitCreateCost "
     "(content/empires/zovezivuzir/empire.yaml)"},
    {"GridLineOfTheWrongLength",
     {"world/maps/arena.yaml", "\n  ##########B_TTTTT", "\n  ##########B_TTTT"},
     "content/world/maps/arena.yaml:12: line 6 of `cells` is 79 long, not 80"},
    // The cost of a unit of one empire, offered by a building that both share: said once, though every load that
    // meets the temple fails on it.
    {"UnitOfOneEmpireInASharedBuilding",
     {"buildings/kinds/temple.yaml", "[empires/$empire/units/hero/cost]",
      "[empires/$empire/units/hero/cost, empires/$empire/units/bomber/cost]"},
     "content/buildings/kinds/temple.yaml:7: 'empires/revazaroriv/units/bomber/cost' names no object, template or "
     "asset"},
};

// The inherited SetUp checks the content without the edit, so an error in it skips these cases.
class ContentChecks : public ContentTest, public testing::WithParamInterface<BadContent> {};

TEST_P(ContentChecks, TellTheFaultOfABadFileOnceWithItsFileAndLine) {
  Rig rig(ShippedContentWith(Applied(GetParam().edit)));
  rig.Start();
  // ElementsAre wants exactly this one message; a second report of the same fault fails the test
  // too.
  EXPECT_THAT(Errors(), testing::ElementsAre(GetParam().error));
}

// The names must be unique and hold only letters, digits and underscores, as GoogleTest builds the
// test names from them.
INSTANTIATE_TEST_SUITE_P(BadFiles, ContentChecks, testing::ValuesIn(kBadContent),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace varnokast
