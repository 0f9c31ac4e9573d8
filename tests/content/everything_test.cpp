/*
 * Loads all shipped content and looks for errors, repeated words in the texts and component types
 * that nothing creates. The last check compares the program's list of types with those made while
 * the content was checked, those made by code and a list of exceptions.
 */
#include <sstream>

#include "content/checks.h"
#include "platform/base/files.h"
#include "support/rig.h"

namespace varnokast {
namespace {

TEST(ShippedContent, Loads) {
  Rig rig;
  rig.Start();
  // Each error becomes a failure of its own, so one run shows the whole list.
  for (const std::string& error : Content::Current().CheckEverything()) ADD_FAILURE() << error;
}

class ShippedTexts : public ContentTest {};
class ShippedScenes : public ContentTest {};

TEST_F(ShippedTexts, SayNoWordTwiceInARow) {
  ContentLibrary library(ProgramFolder() + "/content");
  for (const std::string& table : library.Files("texts")) {
    for (const auto& [name, translations] : library.Document(table).Entries()) {
      for (const auto& [language, text] : translations.Entries()) {
        std::istringstream words(text.Text());
        std::string last;
        // The word is lowered before it becomes the last one, so "The the" is caught. Punctuation
        // stays attached: "no, no" passes because "no," differs from "no".
        for (std::string word; words >> word; last = word) {
          std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
          EXPECT_NE(word, last) << table << "." << name << " in '" << language << "': " << text.Text();
        }
      }
    }
  }
}

TEST_F(ShippedScenes, WireEveryComponent) {
  Rig rig;
  rig.Start();
  // Run for its effect before TypesMade is read; the errors it returns are reported by the Loads
  // test.
  Content::Current().CheckEverything();

  std::set<std::string_view> used;
  // Building blocks that are there for designers and developers, whether or not a shipped scene happens to need them.
  used.insert({"BlobShadow",
               "BuildingPlacementProbe",
               "ClientAuthenticator",
               "CollectionTimer",
               "ConnectBotPlayerToBattleModePvp",
               "CopyRectTransformAnchor",
               "FollowTransform",
               "InstantiateParticles",
               "ParticlesTest",
               "PerlinNoise",
               "PlayAnimationTrigger",
               "PlayAudioClips",
               "PlaySoundButton",
               "RandomPointInBox",
               "RandomPointInSphere",
               "ResetScrollPosition",
               "SetScriptableValueToText",
               "SetupTeamColorsToMeshRenderers",
               "SpawnerObjectPooleable",
               "TextFrameRateCounter",
               "TextMeshLinkOpener",
               "VisibleOnView"});
  for (const TypeInfo* type : AllTypes()) {
    if (used.contains(type->name) || Content::Current().TypesMade().contains(type->name) || IsMadeByCode(type->name)) {
      // A used type also counts for the types it derives from, so a base class is not reported
      // merely because only its children are made.
      used.insert(type->lineage.begin(), type->lineage.end());
    }
  }
  std::string unused;
  // This needs a second loop, since a base may come before the child that marks it as used.
  for (const TypeInfo* type : AllTypes()) {
    if (type->Is("Component") && !used.contains(type->name)) unused += fmt::format(" {}", type->name);
  }
  EXPECT_TRUE(unused.empty()) << "No scene, template or code creates:" << unused;
}

}  // namespace
}  // namespace varnokast
