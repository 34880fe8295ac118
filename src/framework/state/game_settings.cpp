/*
 * Holds the stored game state and passes the player's sound, vibration and language settings on to
 * their services. A shared State object owns the stored properties, and GameSettings hands out
 * references to them, so an assignment made through the class reaches the handlers that State
 * installed. Functions that need no stored property call Created first, so that missing defaults
 * are written whichever setting is touched first. StoredAgeCategory is the exception and reads the
 * store directly. NestedList is a plain list in memory with checked indexes.
 */
#include "framework/state/game_settings.h"

#include "services/audio/audio_controller.h"
#include "services/audio/vibration.h"
#include "services/core/buffer_manager.h"
#include "services/core/next_frame_call.h"
#include "services/localization/localization_manager.h"

using namespace Torvane;
using KUZ::Scenes;

namespace {

// The handlers hang on these very objects: another property made on the same key would write the
// same entry without logging or saving. The lists, bonusTask and generationCount have no save
// handler here, so changing them alone requests no save.
struct State {
    State() {
        tasksListIndex.OnValueChanged += [](int index) { Log::Info("<color=blue> TasksListIndex: {}</color>", index); };
        taskIndex.OnValueChanged += [](int index) { Log::Info("<color=blue> TaskIndex: {}</color>", index); };
        // A finished task, a new day, each step of the clock and a change of age reach the disk at once, so
        // that a crash or a power cut costs no more than the task at hand.
        difficulty.OnValueChanged += [](GameDifficulty) { KUZ::NextFrameCall::SavePrefs(); };
        taskIndex.OnValueChanged += [](int) { KUZ::NextFrameCall::SavePrefs(); };
        tasksListIndex.OnValueChanged += [](int) { KUZ::NextFrameCall::SavePrefs(); };
        curTime.OnValueChanged += [](TimeOfDay) { KUZ::NextFrameCall::SavePrefs(); };
        dayCount.OnValueChanged += [](int) { KUZ::NextFrameCall::SavePrefs(); };
    }

    // StoredAgeCategory reads this key by its text, so the two must change together.
    PrefsEnum<GameDifficulty> difficulty{"Difficulty", GameDifficulty::TwoYears};
    PrefsEnum<TimeOfDay> curTime{"TimeOfDay", TimeOfDay::Morning};
    PrefsInt dayCount{"DayCount", 1};
    PrefsInt tasksListIndex{"TasksListIndex", 0};
    PrefsInt taskIndex{"TaskIndex", 0};
    // ChangePlanet leaves this number alone; it writes the buffer and the "CurrentPlanet" entry.
    int currentPlanet = 1;
    // "TasksLists" holds the number of lists, "TasksLists [0]" the length of the first one, and
    // "TasksLists [0] [2]" the number of its third scene.
    PrefsSceneLists tasksLists{"TasksLists", {}};
    PrefsSceneList allowedTasks{"AllowedTasks", {}};
    PrefsEnum<Scenes> bonusTask{"BonusTask", Scenes::Scanner};
    PrefsInt generationCount{"TasksListsGenerationCount", 0};
    Event<bool> soundsEnabled;
};
RunState<State> state;

/// Every member of the class counts as its first use, the facade's too.
State& Created() {
    return *state;
}

AudioStreamContainer& Music() {
    Created();
    return AudioController::GetGroup(StreamGroup::MUSIC);
}

AudioStreamContainer& Effects() {
    Created();
    return AudioController::GetGroup(StreamGroup::FX);
}

// The highest index is allowed too. Insert passes Count, so that it can append, and RemoveAt
// passes Count - 1, which is -1 for an empty list and rejects every index.
void RequireIndex(int index, int highest) {
    if (index < 0 || index > highest) throw std::out_of_range(std::to_string(index));
}

}  // namespace

int NestedList::IndexOf(Scenes scene) const {
    const auto found = std::ranges::find(List, scene);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void NestedList::Insert(int index, Scenes scene) {
    RequireIndex(index, Count());
    List.insert(begin() + index, scene);
}

void NestedList::RemoveAt(int index) {
    RequireIndex(index, Count() - 1);
    List.erase(begin() + index);
}

// Takes out the first match alone; later duplicates stay.
bool NestedList::Remove(Scenes scene) {
    if (!Contains(scene)) return false;
    RemoveAt(IndexOf(scene));
    return true;
}

void NestedList::CopyTo(std::span<Scenes> array, int arrayIndex) const {
    // Checked before the copy, so a bad index leaves the array untouched. With 10 places and 4
    // scenes, 0 to 6 are accepted; an array that is too small gives a negative limit and throws
    // for every index.
    RequireIndex(arrayIndex, static_cast<int>(array.size()) - Count());
    std::ranges::copy(List, array.begin() + arrayIndex);
}

PrefsEnum<GameDifficulty>& GameSettings::Difficulty() {
    return state->difficulty;
}

PrefsEnum<TimeOfDay>& GameSettings::CurTime() {
    return state->curTime;
}

PrefsInt& GameSettings::DayCount() {
    return state->dayCount;
}

PrefsSceneLists& GameSettings::TasksLists() {
    return state->tasksLists;
}

PrefsInt& GameSettings::TasksListIndex() {
    return state->tasksListIndex;
}

PrefsInt& GameSettings::TaskIndex() {
    return state->taskIndex;
}

PrefsSceneList& GameSettings::allowedTasks() {
    return state->allowedTasks;
}

PrefsEnum<Scenes>& GameSettings::BonusTask() {
    return state->bonusTask;
}

PrefsInt& GameSettings::TasksListsGenerationCount() {
    return state->generationCount;
}

int& GameSettings::current_planet() {
    return state->currentPlanet;
}

void GameSettings::ChangePlanet() {
    Created();
    const auto planet = BufferManager::GetVar<PlanetType>(BufferManagerVars::NextPlanet);
    BufferManager::SetVar(BufferManagerVars::CurPlanet, planet);
    // The enumeration's number is stored, 4 for Bluvo, so renumbering PlanetType would change what
    // existing saves mean.
    Prefs().SetInt("CurrentPlanet", static_cast<int>(planet));
    SavePrefs();
}

float GameSettings::GetMusicVol() {
    return Music().Volume();
}

void GameSettings::SetMusicVol(float param) {
    Music().SetVolume(param, true);
}

float GameSettings::GetSoundsVol() {
    return Effects().Volume();
}

void GameSettings::SetSoundsVol(float param) {
    Effects().SetVolume(param, true);
}

Event<float>& GameSettings::OnMusicVolumeChanged() {
    return Music().OnGroupVolumeChanged;
}

Event<float>& GameSettings::OnSoundsVolumeChanged() {
    return Effects().OnGroupVolumeChanged;
}

bool GameSettings::IsSoundsEnabled() {
    // EnableSounds mutes all streams together, so the effects group can answer for the music as
    // well.
    return !Effects().IsMuted();
}

void GameSettings::EnableSounds(bool param) {
    Created();
    AudioController::MuteAllStreams(!param, true);
}

Event<bool>& GameSettings::OnSoundsEnabled() {
    return state->soundsEnabled;
}

bool GameSettings::IsVibroEnabled() {
    Created();
    return KUZ::Vibration::IsEnabled();
}

void GameSettings::EnableVibro(bool param) {
    Created();
    KUZ::Vibration::SetEnabled(param, true);
}

Event<bool>& GameSettings::OnVibroEnabled() {
    Created();
    return KUZ::Vibration::OnVibroEnabled.Get();
}

int GameSettings::GetCurrentLang() {
    Created();
    return static_cast<int>(KUZ::Localization::LocalizationManager::GetLanguage());
}

void GameSettings::SetCurrentLang(int /*lang*/) {
    Created();
}

void GameSettings::StartConfigurations() {
    // Touching the state is the whole job: it writes the missing defaults and connects the
    // handlers.
    Created();
}

AgeCategory GameSettings::StoredAgeCategory() {
    // A missing entry reads as 0 and gives FIVE_PLUS. Once another member has created the state,
    // the default 2 is stored and the same call gives TWO_PLUS, so the order of calls matters.
    return Prefs().GetInt("Difficulty", 0) == static_cast<int>(GameDifficulty::TwoYears) ? AgeCategory::TWO_PLUS
                                                                                         : AgeCategory::FIVE_PLUS;
}
