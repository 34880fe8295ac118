/*
 * Plays whatever scene is up by running the lesson registered under its name, one step per frame,
 * and closes ads in between.
 */
#include "playtest/child/child.h"

#include "playtest/child/ads.h"
#include "playtest/child/issuance.h"
#include "playtest/child/shelves.h"
#include "playtest/child/street.h"

namespace playtest {
namespace {

Lessons AllLessons() {
    Lessons lessons;
    TeachRateMe(lessons);
    TeachCapsuleDrop(lessons);
    TeachDay(lessons);
    TeachFlight(lessons);
    TeachLevels(lessons);
    TeachIssuance(lessons);
    TeachScannerAndCall(lessons);
    TeachShelves(lessons);
    TeachStreet(lessons);
    return lessons;
}

/// The scene that others may lie on top of.
Ref<Scene> HostScene() {
    const auto loaded = Stage::Loaded();
    // Needs a second loaded scene, since the first is passed over.
    return loaded.size() > 1 ? loaded[1] : nullptr;
}

}  // namespace

Routine Child() {
    const Lessons lessons = AllLessons();
    for (;;) {
        const Ref<Scene> scene = HostScene();
        const auto lesson = scene ? lessons.find(scene->Name()) : lessons.end();
        // A scene without a lesson gets an empty routine, so ads are still dealt with there.
        RoutineRunner playing(lesson == lessons.end() ? Routine() : lesson->second());
        do {
            playing.Advance();
            co_await NextFrame();
            if (IsAdShowing()) co_await CloseAd();
        } while (scene);
        // The lesson is dropped wherever it stood, perhaps in the middle of a press.
        Release();
    }
}

}  // namespace playtest
