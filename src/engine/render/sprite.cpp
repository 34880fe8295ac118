/*
 * Shows a picture or a plain rectangle at its object. `UnflippedRect` chooses the area and
 * `Placement` mirrors it; bounds and drawing both combine the two, so they agree on what is
 * covered.
 */
#include "engine/render/sprite.h"

#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Sprite::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("picture", &Sprite::picture);
    schema.Field("color", &Sprite::color);
    schema.Field("flipX", &Sprite::flipX);
    schema.Field("flipY", &Sprite::flipY);
    schema.Field("blend", &Sprite::blend);
    schema.Field("size", &Sprite::size);
}

// Flips turn about the pivot: x from -0.5 to 1.5 becomes -1.5 to 0.5.
Affine Sprite::Placement() const {
    return {{flipX ? -1.0f : 1.0f, 0, 0}, {0, flipY ? -1.0f : 1.0f, 0}};
}

Rect Sprite::UnflippedRect() const {
    return size ? Rect::Around({}, *size) : picture ? picture->rect : Rect();
}

Rect Sprite::LocalRect() const {
    return Bounds::Of(UnflippedRect(), Placement()).XY();
}

Bounds Sprite::WorldBounds() const {
    return Bounds::Of(LocalRect(), Owner().LocalToWorld());
}

void Sprite::Draw(Painter& painter) const {
    painter.transform = painter.transform * Owner().LocalToWorld() * Placement();
    painter.blend = blend;
    const Color tint = color * materialColor;
    if (picture && size) {
        // The last argument is one pixel's length in world units: 0.01 at 100 pixels a unit.
        painter.Sliced(picture, UnflippedRect(), tint, 1 / picture->pixelsPerUnit);
    } else {
        painter.Quad(picture ? picture->texture.get() : nullptr, UnflippedRect(), tint);
    }
}

}  // namespace engine
