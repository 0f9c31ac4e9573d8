/*
 * Moves the settings between the preferences and the running game. Loading goes through the
 * setters for volumes and language, so stored values are checked and applied just like a change by
 * the player. Volumes stay linear in the fields and become decibels only on the way to a mixer.
 */
#include "game/shell/game_settings.h"

#include "platform/audio/audio_mixer.h"
#include "platform/audio/decibels.h"
#include "platform/localization/localization.h"
#include "platform/scene/preferences.h"

namespace varnokast {
namespace {

constexpr const char* kMusicVolumeKey = "MusicMasterVolume";
constexpr const char* kEffectsVolumeKey = "SFXMasterVolume";
constexpr const char* kSensibilityKey = "CameraSensibility";
constexpr const char* kLanguageKey = "IndexLocalizationSelected";

}  // namespace

void GameSettings::LoadPlayerPrefs() {
  constexpr float kDefaultVolume = 0.45f;
  SetMusicMasterVolume(Prefs().GetFloat(kMusicVolumeKey, kDefaultVolume));
  SetSFXMasterVolume(Prefs().GetFloat(kEffectsVolumeKey, kDefaultVolume));
  cameraSensibility = Prefs().GetFloat(kSensibilityKey, 5);
  // With nothing stored, -1 goes in, so the present language stays and its index becomes the
  // setting.
  SetIndexLocalizationSelected(Prefs().GetInt(kLanguageKey, -1));
}

void GameSettings::SavePlayerPrefs() {
  Prefs().SetFloat(kMusicVolumeKey, musicMasterVolume);
  Prefs().SetFloat(kEffectsVolumeKey, sfxMasterVolume);
  Prefs().SetFloat(kSensibilityKey, cameraSensibility);
  Prefs().SetInt(kLanguageKey, indexLocalizationSelected);
}

void GameSettings::SetMusicMasterVolume(float volume) {
  musicMasterVolume = Clamp01(volume);
  Glide(musicGlide, mixerMusic, musicMasterVolume);
}

void GameSettings::SetSFXMasterVolume(float volume) {
  sfxMasterVolume = Clamp01(volume);
  Glide(sfxGlide, mixerSFX, sfxMasterVolume);
}

void GameSettings::Glide(Tween& glide, Ref<AudioMixer> mixer, float volume) {
  constexpr float kSeconds = 0.5f;
  // The earlier glide stops first, or two would write to the same mixer. The new one starts from
  // the mixer's volume at this moment, so a change in mid-glide makes no jump.
  glide.Kill();
  glide = Animate(GetObject(), TweenedProperty::Other, kSeconds,
                  [mixer, from = mixer->masterVolume, to = GainToDecibels(volume)](float progress) {
                    mixer->masterVolume = Lerp(from, to, progress);
                  });
}

void GameSettings::SetIndexLocalizationSelected(int index) {
  // An index that names no language leaves the present one, which then becomes the setting.
  Localization::Current().SetLocale(index);
  indexLocalizationSelected = Localization::Current().Locale();
}

// The fallback goes in as 0 or 1, and a stored number other than 1 reads as off.
bool GameSettings::Option(const char* key, bool fallback) { return Prefs().GetInt(key, fallback) == 1; }

void GameSettings::SetOption(const char* key, bool on) { Prefs().SetInt(key, on); }

}  // namespace varnokast
