#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "game/world/painter/paint_buttons.h"
#include "game/world/painter/painter_categories.h"
#include "platform/base/files.h"
#include "platform/localization/localization.h"
#include "platform/ui/text/utf8.h"
#include "support/rig.h"

namespace varnokast {
namespace {

struct SourceFile {
  std::string path;  ///< from the root of the sources
  std::string text;
};

/// Files of the project under `folder` with one of the extensions, found through the content folder beside the
/// program, which links to the one in the project.
std::vector<SourceFile> ProjectFiles(const std::string& folder, std::initializer_list<std::string_view> extensions) {
  const std::filesystem::path root =
      std::filesystem::canonical(std::filesystem::path(ProgramFolder()) / "content").parent_path();
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
    if (std::ranges::find(extensions, entry.path().extension().string()) == extensions.end()) continue;
    std::ifstream file(entry.path());
    std::ostringstream text;
    text << file.rdbuf();
    files.push_back({std::filesystem::relative(entry.path(), root).string(), text.str()});
  }
  EXPECT_GT(files.size(), 100u) << "the files were not found in " << root / folder;
  return files;
}

std::vector<SourceFile> GameSources() { return ProjectFiles("src/game", {".h", ".cpp"}); }

/// The arguments of the call whose opening parenthesis is at `open`, up to the one that closes it.
std::string_view ArgumentsAt(std::string_view text, size_t open) {
  int depth = 0;
  bool quoted = false;
  for (size_t at = open; at < text.size(); ++at) {
    const char letter = text[at];
    if (quoted) {
      if (letter == '\\') ++at;
      if (letter == '"') quoted = false;
    } else if (letter == '"') {
      quoted = true;
    } else if (letter == '(') {
      ++depth;
    } else if (letter == ')' && --depth == 0) {
      return text.substr(open + 1, at - open - 1);
    }
  }
  return text.substr(open);
}

/// Words in a literal, once its markup tags and its places for values are taken out.
bool HasWords(std::string literal) {
  static const std::regex kMarkup("<[^>]*>|\\{[^}]*\\}");
  static const std::regex kWord("[A-Za-z\\x80-\\xFF]{2,}");
  literal = std::regex_replace(literal, kMarkup, " ");
  return std::regex_search(literal, kWord);
}

// What a player reads comes from the text tables, in his language: no call that puts text on the screen is given
// words written into the code, whatever screen it belongs to.
TEST(ShippedContent, ShowsPlayersNoWordsThatTheTablesDoNotHold) {
  static const std::regex kShowing(R"(\b(SetText|SetPlainText|ShowInformation|SetMessageToPlayer|TellPlayer)\s*\()");
  static const std::regex kLiteral(R"re("((?:[^"\\]|\\.)*)")re");
  for (const SourceFile& file : GameSources()) {
    for (auto call = std::sregex_iterator(file.text.begin(), file.text.end(), kShowing); call != std::sregex_iterator();
         ++call) {
      const size_t open = static_cast<size_t>(call->position() + call->length() - 1);
      // What a setting names is no text.
      static const std::regex kSetting(R"re(Setting\s*\(\s*"[^"]*"\s*\))re");
      const std::string arguments = std::regex_replace(std::string(ArgumentsAt(file.text, open)), kSetting, "");
      for (auto literal = std::sregex_iterator(arguments.begin(), arguments.end(), kLiteral);
           literal != std::sregex_iterator(); ++literal) {
        const auto line = std::count(file.text.begin(), file.text.begin() + call->position(), '\n') + 1;
        EXPECT_FALSE(HasWords((*literal)[1])) << file.path << ":" << line << " shows " << literal->str();
      }
    }
  }
  // Nor does a screen: its texts are entries of the tables, and a literal one holds a figure, or the game's name.
  static const std::regex kScreenLiteral(R"re(\bliteral:\s*("[^"]*"|[^,}\s]*))re");
  for (const SourceFile& file : ProjectFiles("content", {".yaml"})) {
    for (auto literal = std::sregex_iterator(file.text.begin(), file.text.end(), kScreenLiteral);
         literal != std::sregex_iterator(); ++literal) {
      const std::string value = (*literal)[1];
      if (value.starts_with('$') || value == "VARNOKAST") continue;
      EXPECT_FALSE(HasWords(value)) << file.path << " shows " << value;
    }
  }
}

// Every entry that the code names has its Spanish and its English.
TEST(ShippedContent, HasBothLanguagesOfEveryTextThatTheCodeNames) {
  Rig rig;
  rig.Start();
  static const std::regex kNamed(R"re(LocalizedText\s*\w*\s*[({]\s*"([^"]+)")re");
  int named = 0;
  for (const SourceFile& file : GameSources()) {
    for (auto key = std::sregex_iterator(file.text.begin(), file.text.end(), kNamed); key != std::sregex_iterator();
         ++key, ++named) {
      try {
        EXPECT_NE(Localization::Current().Find((*key)[1]), nullptr) << file.path << " names " << (*key)[1];
      } catch (const DataError& error) {
        ADD_FAILURE() << file.path << " names " << (*key)[1] << ": " << error.what();
      }
    }
  }
  EXPECT_GT(named, 10);
}

// The texts that are quoted as the game's own stay as they are in Spanish, and read in English in English.
TEST(ShippedContent, SaysTheGamesOwnTextsInEitherLanguage) {
  struct Case {
    std::string key, spanish, english;
  };
  const std::vector<Case> cases = {
      {"account.nickname_too_short", "El nickname es demaciado corto", "The name is too short"},
      {"account.nickname_has_spaces", "El nickname no puede tener espacios en blanco", "The name cannot have spaces"},
      {"account.nickname_not_changed", "Error cambiando el nickname", "The name could not be changed"},
      {"hud.building_under_construction", "Esta edificacion esta en construccion!",
       "This building is still under construction!"},
      {"hud.hero_not_summoned", "Tu heroe aun no esta invocado!", "Your hero has not been summoned yet!"},
      {"campaign.finish_tier_first", "Primero debes terminar la mision con el tier {0}",
       "First win the mission on the {0} tier"},
      {"battle.players_missing", "El enemigo no se pudo connectar a la partida (t) +100 coins",
       "The enemy could not join the battle. +100 coins"},
      {"home.delete_data_and_restart", "(t) Borrar datos y reiniciar el juego?",
       "Delete the data and restart the game?"},
      {"home.delete", "(t) Borrar", "Delete"},
      {"home.cancel", "(t) Cancelar", "Cancel"},
      {"account.no_internet", "Conexión a internet no disponible, reintentar conexion?",
       "There is no internet connection. Try again?"},
      {"account.retry", "REINTENTAR", "TRY AGAIN"},
      {"account.restart_game", "Reinicia el juego", "Restart the game"},
      {"account.restart", "Reiniciar", "Restart"},
      {"hud.attack_stance_on", "Modo ataque activado!", "Attack stance on!"},
      {"hud.defend_stance_on", "Modo defensa activado!", "Defend stance on!"},
  };
  Rig rig;
  rig.Start();
  for (const Case& text : cases) {
    for (const int locale : {0, 1}) {
      Localization::Current().SetLocale(locale);
      const std::string* shown = Localization::Current().Find(text.key);
      ASSERT_NE(shown, nullptr) << text.key;
      EXPECT_EQ(*shown, locale == 0 ? text.spanish : text.english) << text.key;
    }
  }
}

// Each kind that the painter offers has a short name of its own in both languages, short enough for its button.
TEST(ShippedContent, NamesEachKindOfThePainterInBothLanguages) {
  Rig rig;
  rig.Start();
  constexpr size_t kLongest = 16;  // letters, as a palette button holds them at its smallest size
  for (const std::string category : {"resources", "plants", "rocks", "water"}) {
    const auto& palette = Content::Current()
                              .Load<SONaturePainterCategory>("world/painter/categories/" + category)
                              .arrayNatureResourceTypesOfCategory;
    for (const NatureResourceType type : palette) {
      for (const int locale : {0, 1}) {
        Localization::Current().SetLocale(locale);
        const std::string name = ButtonNatureResourceTypeToPaint::ShortName(type, palette);
        // A kind's own identifier, such as "WoodTaiga3", is no name for a player.
        static const std::regex kIdentifier("[a-z][A-Z]|[A-Za-z][0-9]|kind_");
        EXPECT_FALSE(std::regex_search(name, kIdentifier)) << EnumName(type) << " reads " << name;
        EXPECT_LE(DecodeUtf8(name).size(), kLongest) << name;
      }
    }
  }
  Localization::Current().SetLocale(1);
  const std::vector palette{NatureResourceType::Gold, NatureResourceType::WoodTaiga1, NatureResourceType::WoodTaiga2};
  EXPECT_EQ(ButtonNatureResourceTypeToPaint::ShortName(NatureResourceType::Gold, palette), "Gold");
  EXPECT_EQ(ButtonNatureResourceTypeToPaint::ShortName(NatureResourceType::WoodTaiga2, palette), "Tree 2");
}

}  // namespace
}  // namespace varnokast
