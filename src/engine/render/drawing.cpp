/*
 * Runs a frame from start to end: a pending picture refresh, the cameras by depth, then the
 * overlays. DrawFrame and DrawToBitmap differ only in the painter they pass to DrawAll.
 * RequestPictureRefresh just sets a flag, so several requests before a frame cost one refresh.
 */
#include "engine/render/drawing.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/picture_memory.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

struct DrawingState {
    std::array<Event<Painter&>, 2> overlays;
    bool refreshPictures = false;
};
RunState<DrawingState> state;

void RefreshPictures() {
    const auto camera = Camera::Main();
    const float screenPixelsPerUnit = Screen::Size().y / (2 * (camera ? camera->size : 5));
    std::vector<Picture> pictures;
    std::vector<Texture::Use> uses;
    for (const auto& renderer : FindComponents<Renderer>(true)) {
        const Picture picture = renderer->MainPicture();
        if (!picture || picture->IsMarker()) continue;
        pictures.push_back(picture);
        const Vec3 scale = renderer->Owner().WorldScale();
        const float shown = std::max(std::abs(scale.x), std::abs(scale.y)) * screenPixelsPerUnit;
        if (renderer->IsActiveAndEnabled() && shown > 0) {
            // The density is texture pixels per screen pixel: 200 pixels per unit shown at 100
            // gives 2. Renderers that are not active keep their picture from being unloaded but do
            // not preload it.
            uses.push_back({picture->texture.get(), picture->pixelsPerUnit / shown});
        }
    }
    // Unloading comes before preloading, so that the old pictures and the new ones need not fit in
    // memory together.
    Picture::UnloadAllBut(pictures);
    ReturnFreeMemory();
    Texture::Preload(uses);
    ReturnFreeMemory();
}

void DrawAll(Painter& screen) {
    if (std::exchange(state->refreshPictures, false)) RefreshPictures();
    const auto cameras = Camera::All();
    const auto clearsScreen = [](const auto& camera) { return camera->clears && !camera->target; };
    // With no camera clearing the screen, the previous frame would show through.
    if (std::none_of(cameras.begin(), cameras.end(), clearsScreen)) screen.Clear(Color::Black());
    for (const auto& camera : cameras) {
        if (camera->target) {
            // This painter nests inside the screen's; its destructor at the end of the block binds
            // the screen again for the next camera.
            Painter painter(camera->target.get());
            camera->Draw(painter);
        } else {
            camera->Draw(screen);
        }
    }
    for (const auto& overlay : state->overlays) {
        // Overlays work in screen pixels whatever the target's size: in a bitmap at scale 2 this
        // factor is 2.
        screen.transform = Affine::Of({}, {}, Vec3::All(screen.Size().y / Screen::Size().y));
        screen.blend = BlendMode::Normal;
        Guarded([&] { overlay(screen); });
        // A clip stays until it is replaced, so one overlay's must not reach the next.
        screen.SetClip(std::nullopt);
    }
}

}  // namespace

Event<Painter&>& OnOverlay(Overlay overlay) {
    return state->overlays[static_cast<int>(overlay)];
}

void DrawFrame() {
    Painter painter;
    DrawAll(painter);
}

Bitmap DrawToBitmap(int scale) {
    const auto target = Texture::Target(Screen::Width() * scale, Screen::Height() * scale);
    Painter painter(target.get());
    DrawAll(painter);
    // Read while the painter still lives, because its destructor binds another target.
    return painter.ReadPixels();
}

void RequestPictureRefresh() {
    state->refreshPictures = true;
}

}  // namespace engine
