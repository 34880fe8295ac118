/*
 * Draws triangles through SDL onto the window or a texture. The constructor makes a painter
 * current and binds its target; the destructor gives the target back to the painter outside it, so
 * painters must end in the reverse order of their creation. Quad, Sliced and Draw all end in
 * Triangles, which applies the transform, turns the upward y into SDL's downward one and picks the
 * blending. Drawing goes to whichever target is bound, so only the innermost painter should be
 * used.
 */
#include "engine/render/painter.h"

#include <SDL.h>

#include "engine/render/window.h"

namespace engine {
namespace {

struct Painting {
    Painter* current = nullptr;
    // Scratch space shared by all painters and refilled by each Triangles call, which saves
    // allocating for every draw.
    std::vector<SDL_Vertex> vertices;
};
RunState<Painting> painting;

SDL_Color ToSdl(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        default: return SDL_BLENDMODE_BLEND;
    }
}

}  // namespace

Painter::Painter(Texture* target) : _target(target), _outer(std::exchange(painting->current, this)) {
    _size = target ? Vec2(static_cast<float>(target->Width()), static_cast<float>(target->Height())) : Screen::Size();
    Bind();
}

Painter::~Painter() {
    painting->current = _outer;
    // The outer painter's target, viewport and clip were replaced in the meantime, so Bind sets
    // them again; without one, the window is left bound and unclipped.
    if (_outer) {
        _outer->Bind();
    } else {
        SDL_SetRenderTarget(Window::Device(), nullptr);
        SDL_RenderSetClipRect(Window::Device(), nullptr);
    }
}

void Painter::Bind() const {
    SDL_SetRenderTarget(Window::Device(), _target ? _target->Device(1) : nullptr);
    if (!_target) {
        // Drawing on the window keeps to the frame; a clear fills the bands beyond it as well.
        const Rect frame = Screen::FrameInWindow();
        const SDL_Rect viewport{RoundToInt(frame.min.x), RoundToInt(frame.min.y), RoundToInt(frame.Size().x),
                                RoundToInt(frame.Size().y)};
        SDL_RenderSetViewport(Window::Device(), &viewport);
    }
    if (!_clip) {
        SDL_RenderSetClipRect(Window::Device(), nullptr);
        return;
    }
    // SDL counts from the top, so the clip's upper edge becomes its start: in a target 100 high, y
    // from 10 to 30 starts at 70. Inverted clips become empty rather than negative.
    const SDL_Rect clip{RoundToInt(_clip->min.x), RoundToInt(_size.y - _clip->max.y),
                        std::max(0, RoundToInt(_clip->Size().x)), std::max(0, RoundToInt(_clip->Size().y))};
    SDL_RenderSetClipRect(Window::Device(), &clip);
}

void Painter::Clear(Color color) {
    const SDL_Color bytes = ToSdl(color);
    SDL_SetRenderDrawColor(Window::Device(), bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderClear(Window::Device());
}

void Painter::SetClip(const std::optional<Rect>& pixels) {
    _clip = pixels;
    Bind();
}

void Painter::Triangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        float density) {
    // A clip under one pixel draws nothing, even where rounding in Bind would widen it: 0.6 rounds
    // to 1.
    if (indices.empty() || (_clip && (_clip->Size().x < 1 || _clip->Size().y < 1))) return;
    auto& placed = painting->vertices;
    placed.clear();
    // Blending can be switched off only if the texture is opaque or absent and no vertex is
    // see-through; a single faded vertex turns it back on for the whole batch.
    bool solid = blend == BlendMode::Normal && (!texture || texture->_opaque);
    for (const Vertex& vertex : vertices) {
        const Vec3 pixel = transform.Point(vertex.position);
        // Multiplying takes the colour whole, so fade it by hand.
        const Color color =
            blend == BlendMode::Multiply ? (vertex.color * vertex.color.a).WithAlpha(vertex.color.a) : vertex.color;
        placed.push_back({{pixel.x, _size.y - pixel.y}, ToSdl(color), {vertex.uv.x, vertex.uv.y}});
        solid = solid && vertex.color.a >= 1;
    }
    SDL_Texture* device = texture ? texture->Device(density) : nullptr;
    const SDL_BlendMode mode = solid ? SDL_BLENDMODE_NONE : ToSdl(blend);
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // mode for plain geometry.
    if (device) {
        SDL_SetTextureBlendMode(device, mode);
    } else {
        SDL_SetRenderDrawBlendMode(Window::Device(), mode);
    }
    SDL_RenderGeometry(Window::Device(), device, placed.data(), static_cast<int>(placed.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Painter::Quad(Texture* texture, const Rect& rect, Color color, const Rect& uv) {
    const float across = transform.Vector({rect.Size().x, 0}).XY().Length();
    const float up = transform.Vector({0, rect.Size().y}).XY().Length();
    // A side of no length would also divide by zero in the density below.
    if (color.a <= 0 || across == 0 || up == 0) return;
    // Skips quads whose upright bounding box misses the target altogether.
    if (!Bounds::Of(rect, transform).XY().Overlaps({{}, _size})) return;

    // The lesser of the two directions wins, so the texture stays sharp in both: 400 by 400 pixels
    // drawn 100 across and 200 up gives 2, not 4.
    const float density = texture ? std::min(static_cast<float>(texture->Width()) * std::abs(uv.Size().x) / across,
                                             static_cast<float>(texture->Height()) * std::abs(uv.Size().y) / up)
                                  : 1;
    // The caller's v counts from the bottom and a vertex's from the top, hence 1 - v.
    const Vertex corners[] = {{rect.min, {uv.min.x, 1 - uv.min.y}, color},
                              {{rect.max.x, rect.min.y}, {uv.max.x, 1 - uv.min.y}, color},
                              {rect.max, {uv.max.x, 1 - uv.max.y}, color},
                              {{rect.min.x, rect.max.y}, {uv.min.x, 1 - uv.max.y}, color}};
    static constexpr int Indices[] = {0, 1, 2, 0, 2, 3};
    Triangles(texture, corners, Indices, density);
}

void Painter::Sliced(const Picture& picture, const Rect& rect, Color color, float unitsPerPixel) {
    const Vec2 pixels = picture->rect.Size() * picture->pixelsPerUnit;
    const Rect border = picture->border;
    const Vec2 both = (border.min + border.max) * unitsPerPixel;
    // Borders that do not fit shrink together.
    const float fit =
        std::min({1.0f, both.x > 0 ? rect.Size().x / both.x : 1, both.y > 0 ? rect.Size().y / both.y : 1});
    const float scale = unitsPerPixel * fit;
    const Vec2 cuts[] = {rect.min, rect.min + border.min * scale, rect.max - border.max * scale, rect.max};
    // Cut from the picture's own pixel size, so that shrunken borders still show their whole part
    // of the texture.
    const Vec2 uvs[] = {{0, 0}, border.min / pixels, Vec2(1, 1) - border.max / pixels, {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Where the borders use up all the room, the middle parts have no size and Quad skips
            // them.
            Quad(picture->texture.get(), {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, color,
                 {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

Bitmap Painter::ReadPixels() {
    Bitmap bitmap(RoundToInt(_size.x), RoundToInt(_size.y));
    const SDL_Rect all{0, 0, bitmap.width, bitmap.height};
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, matching Bitmap;
    // a row is width * 4 bytes without padding.
    SDL_RenderReadPixels(Window::Device(), &all, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), bitmap.width * 4);
    return bitmap;
}

}  // namespace engine
