// The planet map, its three games and the dress-up.
#include "playtest/child/child.h"
#include "services/scenes/scene_loader.h"
#include "space/dress_up/dress_up_game.h"
#include "space/levels/dot_picture.h"
#include "space/levels/jigsaw_picture.h"
#include "space/levels/map_controller.h"
#include "space/levels/tube_puzzle_controller.h"

namespace playtest {
namespace {

// The pause comes after loading has ended, so that a slow load does not eat it up.
Routine LookAround() {
    co_await Until([] { return !KUZ::SceneLoader::IsLoadingLevel(); });
    co_await RealSeconds(1);
}

/// Opens the first level that is not complete, and rests once all are.
Routine PlayPlanetMap() {
    co_await LookAround();
    const auto levels = FindComponent<MapController>()->LevelsList;
    const auto next = std::ranges::find_if(levels, [](const auto& button) { return !button->isComplete; });
    // With no level left the lesson simply ends, and nothing more is tapped on this map.
    if (next == levels.end()) co_return;
    co_await Tap(*next);
    co_await RealSeconds(1);
    co_await Tap(Find("PlayButton"));
}

/// Makes moves until the level is won. Then it goes on, but after every third level looks at the map first.
Routine PlayLevel(Routine (*move)()) {
    // `move` makes one move at most and may also do nothing, so the win is checked again before
    // each call. The pause after it lets time pass even when the move returned at once.
    co_await LookAround();
    const auto game = FindComponent<LevelGame>();
    while (!game->IsWon()) {
        co_await move();
        co_await RealSeconds(0.3f);
    }
    co_await RealSeconds(3.5f);
    const auto next = Find("NextButton");
    // Levels 1 and 2 lead on to the next one, level 3 to the map. The map is also the way out when
    // there is no next button.
    co_await Tap(next && game->profile.levelNumber % 3 != 0 ? next : Find("MapButton"));
}

// One tap a move. A tube that needs several turns stays the first wrong one, so it is tapped again
// on later moves until it fits.
Routine TurnATube() {
    if (Time::SinceSceneLoad() < 3) co_return;
    const auto tubes = FindComponents<Tube>();
    const auto wrong = std::ranges::find_if(tubes, [](const auto& tube) { return !tube->ChekForPlaced(); });
    if (wrong != tubes.end()) co_await Tap(*wrong);
}

Routine PlaceAPiece() {
    const auto pieces = FindComponents<PuzzleItemController>();
    // Pieces without a placeholder are left out, as are those already in place.
    const auto loose =
        std::ranges::find_if(pieces, [](const auto& piece) { return piece->placeholder && !piece->isPlaced; });
    if (loose == pieces.end()) co_return;
    // A piece's target is the position of its parent.
    co_await Drag(ScreenPointOf(*loose), ScreenPointOf((*loose)->Owner().Parent()->Position()));
}

Routine JoinAStar() {
    const auto ring = FindComponent<EnCircleController>();
    // This is a copy, so striking out points leaves the ring's own list whole.
    auto points = ring->allPoints;
    std::erase_if(points, [&](const auto& point) { return !ring->Accepts(point); });
    if (!points.empty()) co_await Tap(Random::Pick(points));
}

Routine PlayDressUp() {
    const auto game = FindComponent<DressUpGame>();
    for (;;) {
        co_await Until([game] { return bool(game->Wanted()); });
        // `Wanted` is asked again after this pause, so the drag starts from the item that is
        // wanted then.
        co_await RealSeconds(1);
        co_await Drag(ScreenPointOf(game->Wanted()), ScreenPointOf(Vec3(0, -1)));
    }
}

}  // namespace

void TeachLevels(Lessons& lessons) {
    lessons["PlanetMap"] = PlayPlanetMap;
    lessons["PipePuzzle"] = [] { return PlayLevel(TurnATube); };
    lessons["Jigsaw"] = [] { return PlayLevel(PlaceAPiece); };
    lessons["DotConnecting"] = [] { return PlayLevel(JoinAStar); };
    lessons["DressUp"] = PlayDressUp;
}

}  // namespace playtest
