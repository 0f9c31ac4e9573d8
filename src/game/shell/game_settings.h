/*
 * Holds the settings in one persistent object, in two ways. Volumes, camera sensibility and
 * language live in fields that are loaded when the object is kept. The on/off options have no
 * field: their getters and setters go straight to the preferences by key.
 */
#pragma once

#include "game/core/persistent.h"
#include "platform/tween/tween.h"

namespace varnokast {

class AudioMixer;

/// The player's settings, kept in the preferences. The selection options are stored as they are set; the rest waits for
/// `SavePlayerPrefs`.
class GameSettings : public Persistent<GameSettings> {
 public:
  // Both mixers must be assigned before the first load, because setting a volume reads the mixer's
  // present level.
  Ref<AudioMixer> mixerMusic;
  Ref<AudioMixer> mixerSFX;

  void LoadPlayerPrefs();
  void SavePlayerPrefs();

  /// Volumes are linear, from 0 to 1. The mixer glides to a new one.
  float MusicMasterVolume() const { return musicMasterVolume; }
  float SFXMasterVolume() const { return sfxMasterVolume; }
  void SetMusicMasterVolume(float volume);
  void SetSFXMasterVolume(float volume);

  float CameraSensibility() const { return cameraSensibility; }
  // Taken as it comes, without the clamping that the volumes get.
  void SetCameraSensibility(float value) { cameraSensibility = value; }

  int IndexLocalizationSelected() const { return indexLocalizationSelected; }
  // The index kept is read back from the localization, so it may differ from the one passed in.
  void SetIndexLocalizationSelected(int index);

  // Getter and setter spell the same key separately, so a change to one must be made in the other.
  // The second argument is the answer for a player who has never set the option.
  bool DoubleTouchToAttackEnabled() const { return Option("DoubleTouchToAttackEnabled", false); }
  bool SelectVillagerMoreNearToBuild() const { return Option("SelectVillagerMoreNearToBuild", true); }
  bool EnableAvancedSelectionVillagers() const { return Option("EnableAvancedSelectionVillagers", false); }
  bool EnableAvancedSelectionArmy() const { return Option("EnableAvancedSelectionArmy", false); }
  bool DeselectVillagersWhenSendToWork() const { return Option("DeselectVillagersWhenSendToWork", true); }
  bool DeselectArmyWhenSendToAnyAction() const { return Option("DeselectArmyWhenSendToAnyAction", false); }

  void SetDoubleTouchToAttackEnabled(bool on) { SetOption("DoubleTouchToAttackEnabled", on); }
  void SetSelectVillagerMoreNearToBuild(bool on) { SetOption("SelectVillagerMoreNearToBuild", on); }
  void SetEnableAvancedSelectionVillagers(bool on) { SetOption("EnableAvancedSelectionVillagers", on); }
  void SetEnableAvancedSelectionArmy(bool on) { SetOption("EnableAvancedSelectionArmy", on); }
  void SetDeselectVillagersWhenSendToWork(bool on) { SetOption("DeselectVillagersWhenSendToWork", on); }
  void SetDeselectArmyWhenSendToAnyAction(bool on) { SetOption("DeselectArmyWhenSendToAnyAction", on); }

 private:
  void OnKept() override { LoadPlayerPrefs(); }
  void Glide(Tween& glide, Ref<AudioMixer> mixer, float volume);
  static bool Option(const char* key, bool fallback);
  static void SetOption(const char* key, bool on);

  // The clamped target rather than the audible level: getters and saving see the new value while
  // the mixer is still gliding.
  float musicMasterVolume = 0;
  float sfxMasterVolume = 0;
  float cameraSensibility = 0;
  int indexLocalizationSelected = 0;
  // One tween for each mixer, so a new music volume does not cut short a glide of the effects.
  Tween musicGlide;
  Tween sfxGlide;

  AUTHORED(GameSettings, Persistent, (mixerMusic, mixerSFX))
};

}  // namespace varnokast
