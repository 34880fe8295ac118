#pragma once

#include "engine/script.h"

namespace engine {
class Image;
}

/// A black layer that hides a change of view inside one scene, and keeps taps away while it is shown.
///
///     co_await ScreenDarker::FadeScreenCor(1);
///     ShowTheScanner();
///     co_await ScreenDarker::RiseScreenCor(1);
class ScreenDarker {
public:
    static ScreenDarker& Instance();

    /// Leaves the screen black.
    static Routine FadeScreenCor(float seconds);
    static Routine RiseScreenCor(float seconds);

private:
    friend class RunState<ScreenDarker>;
    ScreenDarker();

    Ref<SceneObject> _source;
    Ref<Image> _darkImage;
};
