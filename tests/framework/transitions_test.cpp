/*
 * Plays the scene transition effects and compares the drawn pictures as numbers. For each effect
 * the first test draws the old scene, the start, a point on the way and the new scene, and keeps
 * the midway pictures to compare the effects with one another. The second test makes calls that
 * must leave the scene as it is.
 */
#include "engine/render/drawing.h"
#include "framework/transitions/shader_transitions.h"
#include "services/scenes/scenes.h"
#include "support/game.h"

namespace {

using Effects = ShaderTransitions::SceneToSceneEffects;
using Torvane::TransitionPlayer;

constexpr int NextScene = static_cast<int>(KUZ::Scenes::EmptySceneMode);

/// The mean difference of a colour channel, from 0 to 1.
double Difference(const Bitmap& a, const Bitmap& b) {
    // Both bitmaps must have the same size, as the length of `a` alone bounds the loop. If each
    // byte differs by 51, the result is 51 / 255 = 0.2.
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
    return sum / 255 / static_cast<double>(a.rgba.size());
}

TEST(TransitionEffects, EachGoesFromTheLastSceneToTheNextInItsOwnWay) {
    support::Game game({.scene = "Street", .width = 480, .height = 270});
    std::vector<Bitmap> midways;
    for (const auto& [effect, name] : EnumEntries<Effects>()) {
        if (effect == Effects::Default) continue;
        SCOPED_TRACE(name);
        // The round before ended in the next scene, so the old one is loaded again.
        Stage::Load("Street");
        game.RunFor(1.5);
        const Bitmap last = DrawToBitmap();
        ShaderTransitions::StartTransition(NextScene, 2, effect);
        EXPECT_LT(Difference(DrawToBitmap(), last), 0.01);

        // The length is asked of the running transition, so that the shares below fit it. For 2
        // seconds the pictures fall at 0.6 and 1.3, and the last run ends at 2.1.
        const float seconds = TransitionPlayer::Instance()->Current()->TotalSeconds();
        game.RunFor(seconds * 0.3);
        game.Snap(fmt::format("{}_early", name));
        game.RunFor(seconds * 0.35);
        game.Snap(fmt::format("{}_late", name));
        const Bitmap midway = DrawToBitmap();
        game.RunFor(seconds * 0.35 + 0.1);
        EXPECT_EQ(TransitionPlayer::Instance()->Current(), nullptr);
        EXPECT_EQ(Stage::Active()->Name(), "EmptySceneMode");

        EXPECT_GT(Difference(midway, last), 0.02);
        EXPECT_GT(Difference(midway, DrawToBitmap()), 0.02);
        for (const Bitmap& other : midways) EXPECT_GT(Difference(midway, other), 0.01);
        midways.push_back(midway);
    }
}

TEST(TransitionEffects, NoEffectOrNoSceneChangesNothing) {
    support::Game game;
    ShaderTransitions::StartTransition(NextScene, 1, Effects::Default);
    ShaderTransitions::StartTransition(NextScene, 1, static_cast<Effects>(99));
    ShaderTransitions::StartTransition(999, 1, Effects::Wind);
    game.RunFor(0.2);
    // The three calls together may report one error, no more and no less.
    EXPECT_EQ(game.TakeErrors().size(), 1U);
    EXPECT_EQ(Stage::Active()->Name(), "Blank");
}

}  // namespace
