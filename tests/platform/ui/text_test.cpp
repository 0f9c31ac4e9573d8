/*
 * Checks the text layer without drawing an interface: markup parsing, repair of broken UTF-8,
 * translated formats and the height of figures in the fonts. The first two work from tables of
 * input and expected output, with parsed markup spelled back into a plain string for comparison.
 * The translation test starts a rig with its own text files, and the font test rasterises glyphs
 * directly.
 */
#include "platform/localization/localization.h"
#include "platform/ui/text/font_library.h"
#include "platform/ui/text/markup.h"
#include "platform/ui/text/utf8.h"
#include "support/rig.h"

namespace varnokast {
namespace {

/// Each character, followed by what sets it apart from plain text.
std::string Spelled(const StyledText& text) {
  std::string spelled;
  for (const StyledCharacter& character : text.characters) {
    spelled += EncodeUtf8({&character.code, 1});
    // The marks follow in a fixed order of bold, underline, colour, scale and link, which the
    // expected strings must keep.
    if (character.bold) spelled += "*";
    if (character.underline) spelled += "_";
    if (character.color) spelled += fmt::format("[{}]", character.color->ToHex());
    if (character.scale != 1) spelled += fmt::format("[{}]", character.scale);
    // A negative index means no link; any other is a position in the text's own list of links.
    if (character.link >= 0) spelled += fmt::format("[{}]", text.links.at(character.link));
  }
  return spelled;
}

TEST(Markup, NestsMayStayOpenAndShowsWhatItDoesNotKnow) {
  // Closing a tag ends only its own kind, so the underline outlives the bold around it. Closing
  // tags with nothing open vanish, while unknown, out-of-range or unfinished tags stay as ordinary
  // characters.
  const std::pair<const char*, const char*> kCases[] = {
      {"a<b>b<u>c</b>d</u>e", "ab*c*_d_e"},
      {"<color=#CA1800>a<color=#00CA0E>b</color>c</color>d", "a[CA1800]b[00CA0E]c[CA1800]d"},
      {"<size=80%>a<color=red>ñ", "a[0.8]ñ[FF6F61][0.8]"},
      {"<link=\"x=1\">a</link>b<link=y>c", "a[x=1]bc[y]"},
      {"</b></color>a", "a"},
      {"1 < 2 <b>x", "1 < 2 x*"},
      {"<><i><color=mauve><size=9999%><size=", "<><i><color=mauve><size=9999%><size="},
  };
  for (const auto& [markup, spelled] : kCases) EXPECT_EQ(Spelled(ParseMarkup(markup)), spelled);
}

TEST(Utf8, EachBrokenSequenceBecomesOneMarkAndTheRestSurvives) {
  const std::pair<std::string_view, std::u32string_view> kCases[] = {
      {"añ€\U0001F9A9", U"añ€\U0001F9A9"},
      {"\x80z", U"\uFFFDz"},
      {"\xE2\x82z", U"\uFFFDz"},
      {"z\xF0\x9F", U"z\uFFFD"},
      {"\xC0\xBC", U"\uFFFD"},  // an overlong '<'
      {"\xED\xA0\x80", U"\uFFFD"},  // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD"},  // beyond the last code
      {"\xFF", U"\uFFFD"},
  };
  for (const auto& [bytes, codes] : kCases) {
    EXPECT_TRUE(DecodeUtf8(bytes) == codes) << testing::PrintToString(bytes);
    // Encoding the repaired text and decoding it again must change nothing.
    EXPECT_TRUE(DecodeUtf8(EncodeUtf8(codes)) == codes);
  }
}

TEST(Translations, TakeTheirArgumentsInEachLanguagesOrder) {
  Rig rig({{"texts/good.yaml", "owns: {es: '{1} de {0}', en: \"{0}'s {1}\"}"},
           {"texts/bad.yaml", "owns: {es: '{1} de {0}', en: '{0}'}"}});
  rig.Start();
  EXPECT_EQ(LocalizedText("good.owns").Format("Ana", 3), "3 de Ana");
  // Neither language of the file is French, so the lookup settles on English.
  Localization::Current().SetLocaleOfSystem("fr_FR.UTF-8");
  EXPECT_EQ(LocalizedText("good.owns").Format("Ana", 3), "Ana's 3");
  EXPECT_THAT([] { Localization::Current().Find("bad.owns"); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr("bad.yaml:1: the translations of 'owns'")));
}

// Old-style figures sit on the height of a small letter, and a one among them reads as an I ("I vs I").
TEST(Fonts, FiguresStandAsTallAsCapitalsInEveryFace) {
  FontLibrary fonts;
  for (const Font font : {Font::Body, Font::Strong, Font::Title}) {
    const int capital = fonts.Rasterise(fonts.Find(font, U'H'), 100, 0).top;
    for (const char32_t figure : U"0123456789") {
      // The literal's closing zero is part of the range and has no figure to measure.
      if (!figure) continue;
      // At size 100 a figure's top may differ from that of the H by at most 8.
      EXPECT_NEAR(fonts.Rasterise(fonts.Find(font, figure), 100, 0).top, capital, 8)
          << EnumName(font) << " " << static_cast<char>(figure);
    }
  }
}

}  // namespace
}  // namespace varnokast
