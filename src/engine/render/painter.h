#pragma once

#include <optional>
#include <span>

#include "engine/render/blend_mode.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace engine {

struct Vertex {
    Vec2 position;
    /// (0, 0) is the texture's top left corner.
    Vec2 uv;
    Color color;
};

/// Draws into the window, or into a texture, for as long as it lives. Painters nest.
/// Positions go through `transform` to pixels, counted from the lower left corner.
class Painter {
public:
    explicit Painter(Texture* target = nullptr);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    Affine transform;
    BlendMode blend = BlendMode::Normal;

    Vec2 Size() const { return _size; }
    void Clear(Color color);
    /// In pixels; nothing lifts it.
    void SetClip(const std::optional<Rect>& pixels);

    /// `texture` may be null. `density` is how many of its pixels fall on one of the target.
    void Triangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices, float density = 1);
    /// `uv` counts from the texture's lower left corner.
    void Quad(Texture* texture, const Rect& rect, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    void Draw(const Picture& picture, Color color) { Quad(picture->texture.get(), picture->rect, color); }
    /// Stretches a picture over `rect`, its borders kept at `unitsPerPixel`.
    void Sliced(const Picture& picture, const Rect& rect, Color color, float unitsPerPixel);

    Bitmap ReadPixels();

private:
    void Bind() const;

    Texture* _target;
    Painter* _outer;
    Vec2 _size;
    std::optional<Rect> _clip;
};

}  // namespace engine
