#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;
class Texture;

/// An orthographic view along +z. It sees everything in its rectangle, whatever the z.
class Camera final : public Component {
public:
    static void Describe(Schema& schema);

    /// Half the height of the view, in world units.
    float size = 5;
    Color background = Color::Black();
    /// False draws over what the cameras before it drew.
    bool clears = true;
    /// Cameras draw by rising depth.
    float depth = 0;
    /// Bit n shows the objects of layer n.
    int cullingMask = -1;
    /// Null is the screen.
    std::shared_ptr<Texture> target;

    /// The first active camera named "Main Camera", else the first that draws to the screen.
    static Ref<Camera> Main();
    /// Those that are active and enabled, in drawing order.
    static std::vector<Ref<Camera>> All();

    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// The upright rectangle of the world that is in view.
    Rect View() const;

    /// In the viewport (0, 0) is the lower left corner and (1, 1) the upper right. For screen and viewport points
    /// z is the distance in front of the camera.
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const { return {point.XY() / PixelSize(), point.z}; }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

    /// Draws the view over the whole of the painter's target.
    void Draw(Painter& painter) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Affine WorldToPixels(Vec2 pixels) const;
};

}  // namespace engine
