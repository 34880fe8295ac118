#pragma once

#include <vector>

/// Which mini-games are available, completed and active. Nothing is stored: every run starts afresh.
class MinigamesManager {
public:
    enum class Minigames {
        Minigame1,
        Minigame2,
        Minigame3,
        Minigame4,
        Minigame5,
        Minigame6,
        Minigame7,
        Minigame8,
        Minigame11,
        Minigame12,
        Minigame13,
        Minigame14,
        Minigame15,
        NumberOfTypes
    };

    /// The start-up hook: makes the first mini-game available.
    static void Initialize();
    static void SelectMinigame(Minigames selectedMinigame);
    static void UnlockMinigame(Minigames unlockedMinigame);
    static void CompleteMinigame(Minigames completeMinigame);
    /// Whether as many are completed as are available, and some are still locked.
    static bool IsNeedUnlockMinigame();

    static Minigames ActiveMinigame();
    /// In the order of completing and of unlocking.
    static const std::vector<Minigames>& CompletedMinigames();
    static const std::vector<Minigames>& AvailableMinigames();
};
