// The pictures that the art baker has made of the drawings' groups.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/codec.h"

namespace engine {

struct Bitmap;
class Texture;

/// Lengths are in world units from the pivot, unless they say pixels.
struct PictureInfo {
    /// A group with nothing drawn in it, which only marks a position.
    bool IsMarker() const { return texture == nullptr; }

    std::string name;   ///< "drawing/group"
    std::string group;  ///< the part after the slash
    std::string parent;
    bool hidden = false;
    std::shared_ptr<Texture> texture;
    float pixelsPerUnit = 100;
    Rect rect;
    /// Where the pivot lies in its drawing.
    Vec2 position;
    /// Nine-slice margins in pixels: `min` is left and bottom, `max` right and top.
    Rect border;
    /// Where digits go: x, y and their size.
    Vec3 label;
    std::vector<Vec2> outline;
};

/// A cheap handle to a picture; may be empty.
class Picture {
public:
    Picture() = default;

    /// By "drawing/group". A missing picture gives an empty handle; `Load` also logs an error.
    static Picture Load(std::string_view name);
    static Picture TryLoad(std::string_view name);
    /// All of a drawing's groups, back to front.
    static std::vector<Picture> LoadDrawing(std::string_view drawing);
    /// A picture made at run time, with its pivot in the middle.
    static Picture Of(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);
    static Picture Of(Bitmap bitmap, float pixelsPerUnit = 100);

    static void SetFolder(std::string bakedFolder);
    /// Gives back the device memory of every baked picture but these.
    static void UnloadAllBut(const std::vector<Picture>& kept);

    explicit operator bool() const { return _info != nullptr; }
    /// Throws `MissingObject` when empty.
    const PictureInfo* operator->() const;
    bool operator==(const Picture&) const = default;

private:
    explicit Picture(PictureInfo info) : _info(std::make_shared<const PictureInfo>(std::move(info))) {}

    std::shared_ptr<const PictureInfo> _info;
};

template <>
struct Codec<Picture> {
    static void Read(const Data& data, Picture& picture, SceneObject*);
};

}  // namespace engine
