/*
 * Picks the camera behind GetScreen's measurements: the main one, else the first named "Main
 * Camera", else the first of all.
 */
#include "services/ui/get_screen.h"

namespace KUZ {

Ref<Camera> GetScreen::FindCamera() {
    if (const auto main = Camera::Main()) return main;
    const auto cameras = Camera::All();
    const auto named = std::ranges::find(cameras, "Main Camera", [](const auto& each) { return each->Owner().name; });
    return named != cameras.end() ? *named : cameras.empty() ? nullptr : cameras.front();
}

}  // namespace KUZ
