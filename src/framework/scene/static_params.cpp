/*
 * Moves objects, fades sprites or the whole screen, changes sprite sorting and tests pointer hits.
 * The movements and fades are routines that do one step per frame, and they check their objects
 * again after waiting because these may have been destroyed meanwhile. The two screen fades share
 * one black image: AutoFadeOff creates it and leaves it in place, and AutoFade clears it and
 * destroys it with its canvas.
 */
#include "framework/scene/static_params.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "extenders/objects.h"

namespace {

constexpr float ArrivalDistance = 0.005f;
// About 0.86 a second, so a full fade takes about 1.16 s.
constexpr float FadeAlphaPerSecond = 220.0f / 255;

RunState<Ref<Image>> blackout;

// `step` gets the current and the goal position and returns the next one. Both are read anew each
// frame, which is how a moving goal is followed.
Routine Approach(Ref<SceneObject> from, Ref<SceneObject> to, std::function<Vec2(Vec2, Vec2)> step) {
    while (from && to) {
        from->SetPosition(step(from->Position().XY(), to->Position().XY()));
        co_await EndOfFrame();
        if (from && to && Distance(from->Position().XY(), to->Position().XY()) <= ArrivalDistance) break;
    }
}

Ref<SceneObject> FindActiveFirst(std::string_view name) {
    const auto active = Find(name);
    // The fallback also finds inactive objects and loaded templates, so it is only the second
    // choice.
    return active ? active : Helpers::Find(name);
}

std::vector<Ref<Sprite>> AllSprites(Ref<SceneObject> object) {
    // A missing object gives an empty list, so the loops of the callers do nothing.
    return object ? object->GetAllInChildren<Sprite>(true) : std::vector<Ref<Sprite>>();
}

void CreateBlackout() {
    const auto image = *blackout = CreateObject("AutoFade", StaticParams::CreateFadeCanvas())->Add<Image>();
    image->GetElement().SetAnchor(Anchor::Center);
    image->GetElement().size = Vec2(10000, 10000);
}

Routine FadeBlack(Ref<Image> image, float alpha, float target) {
    while (image) {
        image->color = Color::Black().WithAlpha(alpha);
        co_await EndOfFrame();
        // The test follows the wait, so the target alpha is shown for a frame before the routine
        // ends. The exact comparison relies on MoveTowards stopping at the target and not passing
        // it.
        if (alpha == target) break;
        alpha = MoveTowards(alpha, target, FadeAlphaPerSecond * Time::Delta());
    }
}

}  // namespace

Ref<SceneObject> Helpers::Find(std::string_view name) {
    const auto named = AllNamed(name);
    return named.empty() ? nullptr : named.front();
}

std::vector<Ref<SceneObject>> Helpers::AllNamed(std::string_view name) {
    return Torvane::Extenders::FindAll(name);
}

Routine StaticParams::MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) {
    // Each frame covers a share of what is left: a frame of 0.02 s covers a tenth of the remaining
    // distance.
    return Approach(from, to, [](Vec2 here, Vec2 goal) { return Lerp(here, goal, 5 * Time::Delta()); });
}

Routine StaticParams::MoveToCorrectPlaceTowards(Ref<SceneObject> from, Ref<SceneObject> to, float speed) {
    return Approach(from, to, [speed](Vec2 here, Vec2 goal) { return MoveTowards(here, goal, speed * Time::Delta()); });
}

Routine StaticParams::LerpColor(Ref<SceneObject> object, int targetAlpha) {
    const auto sprites = object->GetAllInChildren<Sprite>();
    if (sprites.empty()) co_return;
    const auto target = static_cast<float>(targetAlpha);
    // The first sprite's alpha leads, and the others take on its value at the first step, whatever
    // they had before.
    for (float alpha = sprites.front()->color.a; alpha != target;) {
        alpha = MoveTowards(alpha, target, Time::Delta());
        for (const auto& sprite : sprites) {
            if (sprite) sprite->SetAlpha(alpha);
        }
        co_await EndOfFrame();
    }
}

void StaticParams::SetLayer(Ref<SceneObject> object, SortingLayer layer) {
    for (const auto& sprite : AllSprites(object)) sprite->sortingLayer = layer;
}

void StaticParams::SetLayer(std::string_view objectName, SortingLayer layer) {
    SetLayer(FindActiveFirst(objectName), layer);
}

void StaticParams::SetOrderInLayer(Ref<SceneObject> object, int delta) {
    // The change is relative, so calls add up: an order of 3 with a delta of 2 is 7 after two
    // calls.
    for (const auto& sprite : AllSprites(object)) sprite->order += delta;
}

void StaticParams::SetOrderInLayer(std::string_view objectName, int delta) {
    SetOrderInLayer(FindActiveFirst(objectName), delta);
}

Ref<SceneObject> StaticParams::CreateFadeCanvas() {
    const auto canvas = CreateObject("CanvasFade")->Add<Canvas>();
    canvas->sortingLayer = SortingLayer::UI;
    canvas->order = 10000;
    return canvas;
}

Routine StaticParams::AutoFadeOff() {
    CreateBlackout();
    co_await FadeBlack(*blackout, 1.0f / 255, 1);
    Log::Info("AutoFadeOff finished");
}

Routine StaticParams::AutoFade() {
    if (*blackout) {
        Log::Info("AutoFade found: {}", (*blackout)->Owner().name);
    } else {
        // Without an earlier AutoFadeOff the fade makes its own image, which FadeBlack sets to
        // full black at once.
        CreateBlackout();
    }
    // The routine keeps its own reference, because another fade may put a new image into
    // `blackout` during the waits.
    const Ref<Image> image = *blackout;
    image->Owner().SetActive(true);
    co_await FadeBlack(image, 1, 0);
    if (!image) co_return;
    image->Owner().SetActive(false);
    // The image sits below the fade canvas, so destroying the root removes both.
    image->Owner().Root()->Destroy();
}

bool StaticParams::InputMethod(std::string_view name) {
    if (!Input::PointerPressed()) return false;
    const auto hit = Physics::FirstAt(PointerWorldPoint().XY());
    // Only the first collider at the point counts, so an object of that name behind another one
    // gives false.
    return hit && hit->Owner().name == name;
}
