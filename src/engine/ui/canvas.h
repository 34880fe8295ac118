// The root of an interface, and the components that change how a branch of it is shown.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/element.h"

namespace engine {

enum class CanvasSpace {
    Overlay,  ///< over all cameras, by rising `order`; world coordinates are screen pixels
    Camera,   ///< fills a camera's view, sorted among its sprites
    World,    ///< stands where its object does, at its element's size
};

enum class CanvasScaling {
    MatchHeight,
    MatchWidth,
    Expand,  ///< the whole of `referenceSize` always fits
    Pixels,  ///< a unit is a screen pixel
};

/// Draws the graphics below it, parents first and siblings in order, and offers them to the pointer.
/// A canvas inside another is only an element of it.
class Canvas final : public Renderer {
public:
    static void Describe(Schema& schema);

    CanvasSpace space = CanvasSpace::Overlay;
    CanvasScaling scaling = CanvasScaling::MatchHeight;
    Vec2 referenceSize{1920, 1080};
    /// The main camera while this is empty or gone.
    Ref<Camera> camera;
    /// How far in front of its camera a camera-space canvas stands.
    float distance = 10;

    /// Screen pixels to a canvas unit, for a canvas that fills the screen.
    float ScaleFactor() const;
    /// Between the screen and the world coordinates of this canvas's objects.
    Vec2 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const;

    bool IsRoot() const;
    /// Fits the canvas to the screen or its camera now, instead of at the end of the frame.
    void Fit();
    /// Draws the tree, whatever the space.
    void Paint(Painter& painter) const;

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> Viewer() const;
};

/// Fades, locks or opens to taps its object and all below it.
class Opacity final : public Component {
public:
    static void Describe(Schema& schema);

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// Cuts what is below its object, for eye and pointer, to the upright box round its element.
class Clip final : public Component {};

}  // namespace engine
