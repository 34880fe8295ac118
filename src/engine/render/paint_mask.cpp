/*
 * Holds a grid of paint values and draws a picture through it. Paint raises cells under a soft
 * elliptical brush, PaintedShare measures the result, and MaskedSprite::Draw turns the cells into
 * vertex opacities. The grid counts rows from the bottom, as the world does, while texture
 * coordinates count from the top.
 */
#include "engine/render/paint_mask.h"

#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// The outer share of the brush's radius over which it thins out.
constexpr float BrushSoftness = 0.25f;

Vec2 Cell(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// At least one cell each way, so that At has a cell to clamp to and PaintedShare never divides by
// zero.
PaintMask::PaintMask(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _cells(static_cast<std::size_t>(_width) * _height) {}

float PaintMask::At(int x, int y) const {
    return _cells[std::clamp(y, 0, _height - 1) * _width + std::clamp(x, 0, _width - 1)];
}

void PaintMask::Clear() {
    std::ranges::fill(_cells, 0.0f);
}

void PaintMask::Paint(const Rect& area) {
    // An empty area would divide by zero below.
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Vec2 middle = (Cell(x, y) + Vec2(0.5f, 0.5f)) / Cell(_width, _height);
            // Scaled by the half size, the distance is 1 on the ellipse that just fits the area,
            // whatever its proportions.
            const float away = ((middle - area.Center()) / (area.Size() / 2)).Length();
            float& cell = _cells[y * _width + x];
            // Full paint up to 0.75 of the radius, 0.4 at 0.9 and none at the edge. Taking the
            // maximum means that a later dab cannot thin an earlier one.
            cell = std::max(cell, Clamp01((1 - away) / BrushSoftness));
        }
    }
}

float PaintMask::PaintedShare() const {
    // A cell counts whole however faint its paint, so the brush's soft rim counts too.
    const auto painted = std::ranges::count_if(_cells, [](float cell) { return cell > 0; });
    return static_cast<float>(painted) / static_cast<float>(_cells.size());
}

void MaskedSprite::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("picture", &MaskedSprite::picture);
    schema.Field("color", &MaskedSprite::color);
    schema.Field("size", &MaskedSprite::size);
    schema.Field("reveals", &MaskedSprite::reveals);
}

Rect MaskedSprite::LocalRect() const {
    return size ? Rect::Around({}, *size) : picture ? picture->rect : Rect();
}

Bounds MaskedSprite::WorldBounds() const {
    return Bounds::Of(LocalRect(), Owner().LocalToWorld());
}

void MaskedSprite::Draw(Painter& painter) const {
    // The mask becomes the opacity of a grid's corners, which needs no shader.
    const Rect rect = LocalRect();
    const Color tint = color * materialColor;
    // Corners outnumber cells by one each way: 60 cells need 61.
    const int columns = mask.Width() + 1;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int y = 0; y <= mask.Height(); ++y) {
        for (int x = 0; x < columns; ++x) {
            const Vec2 share = Cell(x, y) / Cell(mask.Width(), mask.Height());
            // Each corner averages the four cells that meet there, which smooths the grid. On the
            // border, At repeats the nearest cell for those outside.
            const float paint = (mask.At(x - 1, y - 1) + mask.At(x, y - 1) + mask.At(x - 1, y) + mask.At(x, y)) / 4;
            vertices.push_back({rect.min + rect.Size() * share,
                                {share.x, 1 - share.y},
                                tint.WithAlpha(tint.a * (reveals ? paint : 1 - paint))});
            // Each later corner closes the cell to its lower left with two triangles; the first
            // row and column have no such cell.
            if (x == 0 || y == 0) continue;
            const int corner = y * columns + x;
            indices.insert(indices.end(),
                           {corner, corner - 1, corner - columns, corner - 1, corner - columns - 1, corner - columns});
        }
    }
    // Added to the view that the camera set, so that the vertices can stay in the object's own
    // coordinates.
    painter.transform = painter.transform * Owner().LocalToWorld();
    painter.Triangles(picture ? picture->texture.get() : nullptr, vertices, indices);
}

}  // namespace engine
