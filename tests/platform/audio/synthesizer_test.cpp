/*
 * Turns short recipes and scores into samples or notes and checks them against values worked out
 * by hand. Recipes are written in YAML, pass through the helper that parses and checks them, and
 * are then rendered, so a bad recipe is refused before any sound is made. The rendered sound is
 * judged by its level at a frequency, its peak and its largest jump between samples. Noise is the
 * exception: there whole renderings are compared.
 */
#include "platform/audio/synth/synthesizer.h"

#include <gmock/gmock.h>

#include "platform/audio/synth/score.h"
#include "platform/base/codec.h"
#include "support/hearing.h"

namespace varnokast {
namespace {

// Checks as well as reads, so a recipe that parses but makes no sense throws here. The test of
// refused recipes relies on that, as it never renders.
SoundRecipe RecipeOf(const std::string& yaml) {
  const auto recipe = ReadAs<SoundRecipe>(ParseYaml(yaml, "recipe"));
  CheckRecipe(recipe);
  return recipe;
}

TEST(Score, ReadsNotesChordsAndRestsAndCarriesTheLengthOn) {
  // A note is its start and length in beats, its semitones from C4 and its loudness. A4 fills beat
  // 0 to 1, the rest lasts to 1.5, and the chord takes over the rest's length of 0.5 and gives
  // both of its notes the loudness 0.25. The bar line takes no time. The last step runs from 2 to
  // 4, hence four beats.
  const synth::Score score = synth::ParseScore("A4 -:0.5 | Bb3+F#5@0.25 x:2");
  EXPECT_THAT(score.notes, testing::ElementsAre(synth::Note{0, 1, 9, 1}, synth::Note{1.5, 0.5f, -2, 0.25f},
                                                synth::Note{1.5, 0.5f, 18, 0.25f}, synth::Note{2, 2, 0, 1}));
  EXPECT_EQ(score.beats, 4);

  for (const char* step : {"H4", "C", "C4:", "C4:0", "C4:1x", "C4+", "Cx4", ":2", "C4@-1"}) {
    EXPECT_THROW(synth::ParseScore(step), std::invalid_argument) << step;
  }
}

TEST(Synthesizer, PlaysNotesInTuneOnTheBeatAndOnTheirSide) {
  // At tempo 120 a beat is half a second, so two notes played twice fill the two seconds. Twelve
  // semitones up, A3 sounds at 440 Hz from 0 and 1 seconds and E4 at 659.26 Hz from 0.5 and 1.5.
  // The excerpts stay clear of the changes of note. A peak of -20 decibels is 0.1, and a pan of -1
  // leaves channel 1 silent.
  const Pcm sound = Synthesize(RecipeOf(R"(
    {length: 2, tempo: 120, peak: -20, stereo: true, transpose: 12,
     tracks: [{notes: A3 E4, times: 2, pan: -1, instrument: [{attack: 0.02, sustain: true, decay: 0.01}]}]})"));

  EXPECT_EQ(sound.Frames(), FramesIn(2));
  EXPECT_NEAR(LevelAt(Excerpt(sound, 1.05f, 1.45f), 440), 0.1f, 0.005f);
  EXPECT_NEAR(LevelAt(Excerpt(sound, 0.55f, 0.95f), 659.26f), 0.1f, 0.005f);
  EXPECT_LT(LevelAt(Excerpt(sound, 0.55f, 0.95f), 440), 0.001f);
  EXPECT_LT(LevelAt(sound, 440, 1), 0.001f);
}

TEST(Synthesizer, CarriesALoopsTailOverItsStartAndFadesAnythingElseOut) {
  // The voice enters at 0.3 and decays over 3 seconds, far past the length of 0.5, so there is
  // always a tail to deal with. At 203 Hz the half second holds 101.5 waves, so a loop that was
  // merely cut would not meet its own start.
  SoundRecipe recipe = RecipeOf("{length: 0.5, peak: 0, voices: [{at: 0.3, pitch: [203], attack: 0.02, decay: 3}]}");
  EXPECT_LT(PeakOf(Excerpt(Synthesize(recipe), 0, 0.2f)), 1e-4f);
  EXPECT_LT(PeakOf(Excerpt(Synthesize(recipe), 0.499f, 0.5f)), 0.002f);

  recipe.loop = true;
  Pcm twice = Synthesize(recipe);
  // A copy, because a vector must not be given iterators into itself to insert: growing would
  // invalidate them.
  const std::vector<float> once = twice.samples;
  twice.samples.insert(twice.samples.end(), once.begin(), once.end());
  EXPECT_GT(PeakOf(Excerpt(twice, 0, 0.2f)), 0.3f);
  // Two passes end to end put the seam in the middle, where a jump would stand out from the steps
  // of the wave itself.
  EXPECT_LT(LargestStep(twice), 0.035f);
}

TEST(Synthesizer, ASeedDecidesTheNoise) {
  SoundRecipe recipe = RecipeOf("{length: 0.1, voices: [{wave: Noise}]}");
  const Pcm first = Synthesize(recipe);
  // The same seed must give the same samples exactly, not just a similar sound.
  EXPECT_EQ(Synthesize(recipe).samples, first.samples);
  recipe.seed = 1;
  EXPECT_NE(Synthesize(recipe).samples, first.samples);
}

TEST(Synthesizer, RefusesWhatItCannotRender) {
  for (const char* yaml : {
           "{voices: [{}]}",
           "{length: 1}",
           "{length: 1, peak: 1, voices: [{}]}",
           "{length: 1, voices: [{pitch: []}]}",
           "{length: 1, voices: [{decay: 0}]}",
           "{length: 1, voices: [{at: -1}]}",
           "{length: 1, voices: [{vowels: y}]}",
           "{length: 1, tracks: [{notes: x x, instrument: [{}]}]}",
       }) {
    EXPECT_THROW(RecipeOf(yaml), std::invalid_argument) << yaml;
  }
}

}  // namespace
}  // namespace varnokast
