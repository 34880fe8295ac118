/*
 * Holds the mini-game progress of one run in a single file-local state, which the static methods
 * read and change.
 */
#include "delivery/helpers/minigames_manager.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace {

using Minigames = MinigamesManager::Minigames;

struct Progress {
    Minigames activeMinigame = Minigames::Minigame1;
    std::vector<Minigames> completedMinigames;
    std::vector<Minigames> availableMinigames;
    bool isAllMinigamesComplete = false;
};
engine::RunState<Progress> progress;

// Refusing duplicates keeps the list sizes meaningful, because `IsNeedUnlockMinigame` compares
// nothing but sizes.
void AddOnce(std::vector<Minigames>& list, Minigames minigame) {
    if (std::ranges::count(list, minigame) == 0) list.push_back(minigame);
}

}  // namespace

void MinigamesManager::Initialize() {
    progress->availableMinigames.push_back(Minigames::Minigame1);
}

void MinigamesManager::SelectMinigame(Minigames selectedMinigame) {
    progress->activeMinigame = selectedMinigame;
}

void MinigamesManager::UnlockMinigame(Minigames unlockedMinigame) {
    AddOnce(progress->availableMinigames, unlockedMinigame);
}

void MinigamesManager::CompleteMinigame(Minigames completeMinigame) {
    AddOnce(progress->completedMinigames, completeMinigame);
}

bool MinigamesManager::IsNeedUnlockMinigame() {
    const std::size_t completed = CompletedMinigames().size();
    // `NumberOfTypes` comes last in the enum and so equals the number of games, 13, although the
    // names skip 9 and 10. With one game available and none completed this is false; completing
    // that game makes it 1 == 1 and true, and unlocking a second makes it false again.
    return completed == AvailableMinigames().size() && completed < static_cast<std::size_t>(Minigames::NumberOfTypes);
}

Minigames MinigamesManager::ActiveMinigame() {
    return progress->activeMinigame;
}

const std::vector<Minigames>& MinigamesManager::CompletedMinigames() {
    return progress->completedMinigames;
}

const std::vector<Minigames>& MinigamesManager::AvailableMinigames() {
    return progress->availableMinigames;
}
