// What the game remembers between runs, and the player's sound and vibration settings.
#pragma once

#include "framework/state/game_enums.h"
#include "framework/state/stored_list.h"
#include "services/scenes/scenes.h"

namespace Torvane {

using PrefsSceneList = PrefsList<PrefsEnum<KUZ::Scenes>, KUZ::Scenes>;
using PrefsSceneLists = PrefsList<PrefsSceneList, std::vector<KUZ::Scenes>>;

/// One task list as a value of its own. Nothing of it is stored.
struct NestedList {
    std::vector<KUZ::Scenes> List;

    auto& operator[](int index) { return List.at(index); }
    int Count() const { return static_cast<int>(List.size()); }
    static constexpr bool IsReadOnly() { return false; }
    void Add(KUZ::Scenes scene) { List.push_back(scene); }
    void Clear() { List.clear(); }
    int IndexOf(KUZ::Scenes scene) const;
    bool Contains(KUZ::Scenes scene) const { return IndexOf(scene) >= 0; }
    void Insert(int index, KUZ::Scenes scene);
    void RemoveAt(int index);
    bool Remove(KUZ::Scenes scene);
    void CopyTo(std::span<KUZ::Scenes> array, int arrayIndex) const;

    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }
};

}  // namespace Torvane

/// The first use of any stored member writes the defaults that the store lacks. The store can hold any number, so
/// whoever uses an index or an enumeration checks it.
class GameSettings {
public:
    static Torvane::PrefsEnum<GameDifficulty>& Difficulty();
    static bool IsYoungest() { return Difficulty() == GameDifficulty::TwoYears; }
    /// The age as a few scenes read it, straight from the store and past the class: a missing entry is read as the
    /// older child and stays missing.
    static AgeCategory StoredAgeCategory();
    static Torvane::PrefsEnum<TimeOfDay>& CurTime();
    static Torvane::PrefsInt& DayCount();
    /// The day plan, the list that is being played, and the next task's place in it.
    static Torvane::PrefsSceneLists& TasksLists();
    static Torvane::PrefsInt& TasksListIndex();
    static Torvane::PrefsInt& TaskIndex();
    /// The tasks that the map has unlocked.
    static Torvane::PrefsSceneList& allowedTasks();
    static Torvane::PrefsEnum<KUZ::Scenes>& BonusTask();
    static Torvane::PrefsInt& TasksListsGenerationCount();

    /// In memory only.
    static int& current_planet();
    /// Makes the buffer's next planet the current one, and saves at once.
    static void ChangePlanet();

    static float GetMusicVol();
    static void SetMusicVol(float param);
    static float GetSoundsVol();
    static void SetSoundsVol(float param);
    static Event<float>& OnMusicVolumeChanged();
    static Event<float>& OnSoundsVolumeChanged();

    /// Music and sounds share one switch, and its events are never raised.
    static bool IsSoundsEnabled();
    static bool IsMusicEnabled() { return IsSoundsEnabled(); }
    static void EnableSounds(bool param);
    static void EnableMusic(bool param) { EnableSounds(param); }
    static Event<bool>& OnSoundsEnabled();
    static Event<bool>& OnMusicEnabled() { return OnSoundsEnabled(); }

    static bool IsVibroEnabled();
    static void EnableVibro(bool param);
    static Event<bool>& OnVibroEnabled();

    /// The language belongs to the localization service, so setting it here does nothing.
    static int GetCurrentLang();
    static void SetCurrentLang(int lang);
    static void StartConfigurations();
};
