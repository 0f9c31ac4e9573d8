#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnokast {

// The rules of the game's own data that loading alone does not hold content to. Each gives what breaks it in the
// current runtime's content, as messages that begin with the file and line that they are about.

/// Two unit types or two building types with one id, which a battle would take for each other.
std::vector<std::string> TypeIdsGivenTwice();
/// Within each playable empire: what one of its buildings trains or researches and the empire does not list, and what
/// the empire lists twice, which would take two places in a battle's catalogue.
std::vector<std::string> EmpireListsAtFault();

/// A test of the shipped content. It is skipped when the content does not load, so that each error is told once, by
/// ShippedContent.Loads with its file and line, and not again by every test that meets it.
class ContentTest : public testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace varnokast
