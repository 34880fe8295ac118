/*
 * Carries a map game from its chosen level to the win and on to the next level. The profile comes
 * from the buffer, or from the levels template when the buffer holds no level of this game.
 * Loading it also fills the planet entry that the background needs, so it comes before the
 * background. A win stores the progress and aims the next-level button.
 */
#include "space/levels/level_game.h"

#include "engine/animation/tween.h"
#include "services/audio/audio_controller.h"
#include "services/core/buffer_manager.h"
#include "services/scenes/scene_buttons.h"
#include "space/levels/map_controller.h"

void LoadNextLevel::Prepare(int levelNumber) {
    gotoScene = Get<KUZ::SceneManagement::GoToSceneButton>();
    _levelNumber = levelNumber;
    // Numbers start at 1 and indexes at 0, so the number of this level is the index of the next.
    // Of 12 levels, number 11 leads to index 11, the twelfth, while 12 hides the button.
    isToload = _levelNumber < std::ssize(MapController::BufferedLevels());
    Owner().SetActive(isToload);
}

void LoadNextLevel::Load() {
    if (!isToload) return;
    const LevelRecord next = MapController::BufferedLevels().at(_levelNumber);
    next.Choose();
    gotoScene->safeTarget = LevelRecord::SceneOf(next.gameType);
}

void LevelGame::Describe(Schema& schema) {
    schema.Field("PlanetBGList", &LevelGame::PlanetBGList);
    schema.Field("finalMenu", &LevelGame::finalMenu);
    schema.Field("menuButton", &LevelGame::menuButton);
    schema.Field("levelLoader", &LevelGame::levelLoader);
}

void LevelGame::LoadProfile(LevelRecord::GameTypes game) {
    if (const auto chosen = LevelRecord::Chosen(); chosen && chosen->gameType == game) {
        profile = *chosen;
    } else {
        MapController::LoadLevelsToBuffer(LevelButton::ChildrenOf(LoadTemplate(LevelsTemplate)));
        const auto levels = MapController::BufferedLevels();
        // If no level has this game, the index equals the size and `at` throws.
        profile = levels.at(std::ranges::find(levels, game, &LevelRecord::gameType) - levels.begin());
        // `LoadBG` takes the planet from the buffer and not from `profile`.
        profile.Choose();
    }
    MapController::ArriveAt(profile.levelNumber);
    levelLoader->Prepare(profile.levelNumber);
}

void LevelGame::LoadBG() const {
    const std::string planet = EnumName(BufferManager::GetVar<PlanetType>(BufferManagerVars::NextPlanet));
    Log::Info("puzzle planetBG {}", planet);
    if (const auto landscape = Named(PlanetBGList, planet)) Instantiate(landscape);
}

bool LevelGame::RecordWin() {
    // The flag is set on the first call, so repeated wins neither store nor load again.
    if (std::exchange(_isWon, true)) return false;
    MapController::CompleteLevel(profile.levelNumber);
    levelLoader->Load();
    menuButton->SetActive(false);
    return true;
}

void LevelGame::ShowFinalMenu() {
    AudioController::PlaySound("Win");
    finalMenu->Root()->SetActive(true);
    Tween::MoveTo(finalMenu, {0, 2, 0}, 2).SetEase(Ease::OutBack);
}

Ref<SceneObject> LevelGame::Named(const std::vector<Ref<SceneObject>>& templates, std::string_view name) {
    const auto found = std::ranges::find_if(templates, [&](const auto& object) { return object->name == name; });
    return found == templates.end() ? nullptr : *found;
}
