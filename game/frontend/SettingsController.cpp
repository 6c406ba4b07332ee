/*
 * Loads the stored settings into fields, shows them as labels and changes them from button
 * presses. Awake reads and bounds each stored value, so the toggles can assume fields within
 * range. A toggle changes its field and then redraws the labels; the match settings wait in the
 * fields for BackToMain, while the volumes and the two on/off flags go to Settings on each press.
 * Resetting progress is a separate path through two panels, with SaveController doing the work.
 */
#include "game/frontend/SettingsController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/match/Sound.h"
#include "game/progress/LocalData.h"
#include "game/progress/SaveController.h"

namespace game {
namespace {

// Steps a value through 0 .. count-1, wrapping both ways.
template <class E>
E Cycle(E value, int count, bool forward) {
    // Stepping back adds count before the modulo because % keeps the sign in C++: with a count of
    // 4, value 0 goes to (0 + 4 - 1) % 4 = 3, where -1 % 4 would give -1. Forward from 3 gives 4 %
    // 4 = 0.
    const int v = static_cast<int>(value);
    return static_cast<E>(forward ? (v + 1) % count : (v + count - 1) % count);
}

// A stored enumeration, with values outside its range read as its default.
template <class E>
E Stored(const char* key, E fallback, E end) {
    // The check is made on the plain number before the cast, and end itself is excluded, so E must
    // count up from 0 without gaps for the result to be a real choice.
    const int v = engine::Settings::GetInt(key, static_cast<int>(fallback));
    return v >= 0 && v < static_cast<int>(end) ? static_cast<E>(v) : fallback;
}

void SetLabel(const engine::Ref<engine::Text>& text, const std::string& label) {
    if (text)
        text->text = label;
}

// A volume with no stored value reads as full. One out of range moves to the nearest end instead
// of the default: 14 becomes 10 and -3 becomes 0.
int StoredVolume(const char* key) {
    return std::clamp(engine::Settings::GetInt(key, SettingsController::kVolumeSteps), 0,
                      SettingsController::kVolumeSteps);
}

// Stops at the ends, unlike Cycle: one step louder from 10 stays at 10, so a press too many never
// jumps from full to silent.
int Step(int volume, bool louder) {
    return std::clamp(volume + (louder ? 1 : -1), 0, SettingsController::kVolumeSteps);
}

}  // namespace

std::string SettingsController::DifficultyLabel(Difficulty value) {
    switch (value) {
        case Difficulty::EASY:
            return "1 - EZ PZ";
        case Difficulty::NORMAL:
            return "2 - Normal";
        case Difficulty::HARD:
            return "3 - HARD";
        default:
            return "4 - PRO";
    }
}

// Takes a plain int so that both frequency enumerations can share it; their values must therefore
// keep the same order, from fewest to most.
std::string SettingsController::FrequencyLabel(int value) {
    switch (value) {
        case 0:
            return "Scarce";
        case 1:
            return "Just Right";
        default:
            return "Heavy Traffic";
    }
}

std::string SettingsController::ControlLabel(ControlScheme value) {
    return value == ControlScheme::CORNER ? "1-Handed Mode" : "2-Handed Mode";
}

std::string SettingsController::VolumeLabel(int steps) {
    // Multiplies before dividing, since this is integer arithmetic: 7 steps give 700 / 10 = 70%,
    // while 7 / 10 would already be 0.
    return std::to_string(steps * 100 / kVolumeSteps) + "%";
}

std::string SettingsController::OnOffLabel(bool on) {
    return on ? "On" : "Off";
}

void SettingsController::Awake() {
    difficulty = Stored(Prefs::DIFFICULTY, SettingsEnums::kDefaultDifficulty, Difficulty::END);
    killerFrequency =
        Stored(Prefs::KILLERFREQ, SettingsEnums::kDefaultKillerFrequency, KillerFrequency::END);
    powerFrequency =
        Stored(Prefs::POWERFREQ, SettingsEnums::kDefaultPowerFrequency, PowerFrequency::END);
    controlScheme =
        Stored(Prefs::CONTROLS, SettingsEnums::kDefaultControlScheme, ControlScheme::END);
    musicVolume = StoredVolume(Prefs::MUSIC_VOLUME);
    effectsVolume = StoredVolume(Prefs::EFFECTS_VOLUME);
    voiceVolume = StoredVolume(Prefs::VOICE_VOLUME);
    // Only a stored 1 counts as on; a missing key or any other number reads as off.
    fullScreen = engine::Settings::GetInt(Prefs::FULL_SCREEN, 0) == 1;
    reduceFlashes = engine::Settings::GetInt(Prefs::REDUCE_FLASHES, 0) == 1;
    ShowLabels();
}

void SettingsController::Start() {
    for (const auto& panel : {ResetPanel, ResetDonePanel})
        if (panel)
            panel->SetActive(false);
    sound::PlayBGM("BGM_SUBMERGED");
    SaveController::SaveGame();
}

// Redraws every label, whichever value changed, so a toggle needs no label code of its own.
// SetLabel skips texts that are not linked.
void SettingsController::ShowLabels() {
    SetLabel(DifficultyText, DifficultyLabel(difficulty));
    SetLabel(KillerFrequencyText, FrequencyLabel(static_cast<int>(killerFrequency)));
    SetLabel(PowerFrequencyText, FrequencyLabel(static_cast<int>(powerFrequency)));
    SetLabel(ControlSchemeText, ControlLabel(controlScheme));
    SetLabel(MusicVolumeText, VolumeLabel(musicVolume));
    SetLabel(EffectsVolumeText, VolumeLabel(effectsVolume));
    SetLabel(VoiceVolumeText, VolumeLabel(voiceVolume));
    SetLabel(FullScreenText, OnOffLabel(fullScreen));
    SetLabel(ReduceFlashesText, OnOffLabel(reduceFlashes));
}

void SettingsController::ToggleDifficulty(bool forward) {
    sound::PlaySFX("SFX_TOGGLE");
    // END serves as the number of choices, so an enumerator added before it joins the cycle by
    // itself, but DifficultyLabel would still need a case for it.
    difficulty = Cycle(difficulty, static_cast<int>(Difficulty::END), forward);
    ShowLabels();
}

void SettingsController::ToggleKillF(bool forward) {
    sound::PlaySFX("SFX_TOGGLE");
    killerFrequency = Cycle(killerFrequency, static_cast<int>(KillerFrequency::END), forward);
    ShowLabels();
}

void SettingsController::TogglePowerF(bool forward) {
    sound::PlaySFX("SFX_TOGGLE");
    powerFrequency = Cycle(powerFrequency, static_cast<int>(PowerFrequency::END), forward);
    ShowLabels();
}

void SettingsController::ToggleControl(bool forward) {
    sound::PlaySFX("SFX_TOGGLE");
    controlScheme = Cycle(controlScheme, static_cast<int>(ControlScheme::END), forward);
    ShowLabels();
}

void SettingsController::BackToMain() {
    sound::PlaySFX("SFX_READY");
    engine::Settings::SetInt(Prefs::DIFFICULTY, static_cast<int>(difficulty));
    engine::Settings::SetInt(Prefs::KILLERFREQ, static_cast<int>(killerFrequency));
    engine::Settings::SetInt(Prefs::POWERFREQ, static_cast<int>(powerFrequency));
    engine::Settings::SetInt(Prefs::CONTROLS, static_cast<int>(controlScheme));
    // Set before the scene changes, as a request for a later screen to write the save;
    // ZorlinSelect::Start is one place that acts on it.
    LocalData::toSave = true;
    engine().LoadScene(SceneNames::MainMenu);
}

// The writes must stay ahead of the StoredVolumes call: the fields are not passed to the audio
// manager, so the new levels can reach it only through Settings. With no audio manager they are
// still stored.
void SettingsController::ApplyVolumes() {
    engine::Settings::SetInt(Prefs::MUSIC_VOLUME, musicVolume);
    engine::Settings::SetInt(Prefs::EFFECTS_VOLUME, effectsVolume);
    engine::Settings::SetInt(Prefs::VOICE_VOLUME, voiceVolume);
    if (AudioManager::instance)
        AudioManager::instance->SetVolumes(AudioManager::StoredVolumes());
    ShowLabels();
}

void SettingsController::ToggleMusicVolume(bool louder) {
    musicVolume = Step(musicVolume, louder);
    ApplyVolumes();
    sound::PlaySFX("SFX_TOGGLE");
}

void SettingsController::ToggleEffectsVolume(bool louder) {
    effectsVolume = Step(effectsVolume, louder);
    ApplyVolumes();
    sound::PlaySFX("SFX_TOGGLE");  // after the change, so the new level is heard
}

void SettingsController::ToggleVoiceVolume(bool louder) {
    voiceVolume = Step(voiceVolume, louder);
    ApplyVolumes();
    sound::PlayVOX("VOX_ENGAGE");  // a voice line, so the new level is heard
}

void SettingsController::ToggleFullScreen() {
    sound::PlaySFX("SFX_TOGGLE");
    fullScreen = !fullScreen;
    engine::Settings::SetInt(Prefs::FULL_SCREEN, fullScreen ? 1 : 0);
    engine::Screen::SetFullscreen(fullScreen);
    ShowLabels();
}

void SettingsController::ToggleReduceFlashes() {
    sound::PlaySFX("SFX_TOGGLE");
    reduceFlashes = !reduceFlashes;
    // Only stores the flag; unlike full screen, nothing is applied at this point.
    engine::Settings::SetInt(Prefs::REDUCE_FLASHES, reduceFlashes ? 1 : 0);
    ShowLabels();
}

void SettingsController::AskReset() {
    sound::PlaySFX("SFX_TOGGLE");
    if (ResetPanel)
        ResetPanel->SetActive(true);
}

void SettingsController::CancelReset() {
    sound::PlaySFX("SFX_TOGGLE");
    if (ResetPanel)
        ResetPanel->SetActive(false);
}

void SettingsController::ConfirmReset() {
    sound::PlaySFX("SFX_READY");
    // ResetProgress reports failure as text, and an empty string means success. The second panel
    // opens in both cases, because a new game has started even when the old save could not be
    // deleted; just the message differs.
    const std::string error = SaveController::ResetProgress();
    if (ResetPanel)
        ResetPanel->SetActive(false);
    SetLabel(ResetStatusText, error.empty() ? kResetDone
                                            : "A new game has started, but the old save could "
                                              "not be deleted: " +
                                                  error);
    if (ResetDonePanel)
        ResetDonePanel->SetActive(true);
}

void SettingsController::CloseResetDone() {
    sound::PlaySFX("SFX_TOGGLE");
    if (ResetDonePanel)
        ResetDonePanel->SetActive(false);
}

}  // namespace game
