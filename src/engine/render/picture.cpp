/*
 * Finds baked drawings in a folder and hands out shared handles to their pictures. `SetFolder` has
 * to come first: it lists the manifests, and a drawing it did not list counts as unknown.
 * `LoadDrawing` reads a manifest on first request and keeps the result, and loading by name, also
 * from `Data`, goes through it. Equal handles point at the same `PictureInfo`, which
 * `UnloadAllBut` relies on.
 */
#include "engine/render/picture.h"

#include <fmt/format.h>
#include <filesystem>

#include "engine/core/data.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/platform/json.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// No entry means no such drawing; an empty one means not read yet.
struct Gallery {
    std::string folder;
    /// Every drawing has an entry from the start, filled on first use.
    std::map<std::string, std::optional<std::vector<Picture>>, std::less<>> drawings;
};
RunState<Gallery> gallery;

/// A member that a baked drawing must have.
const Json& Member(const Json& entry, std::string_view key) {
    const Json& value = entry[key];
    if (value.IsNull()) throw JsonError(fmt::format("a picture has no \"{}\"", key));
    return value;
}

float Number(const Json& item) {
    if (!item.IsNumber()) throw JsonError("expected a number");
    return static_cast<float>(item.Number());
}

Vec2 Pair(const Json& numbers) {
    const Json::Array& items = numbers.Items();
    if (items.size() < 2) throw JsonError("expected two numbers");
    return {Number(items[0]), Number(items[1])};
}

PictureInfo ReadInfo(const Json& entry, const std::string& drawing) {
    PictureInfo info;
    info.group = Member(entry, "id").Text();
    info.name = drawing + "/" + info.group;
    info.parent = entry["parent"].Text();
    if (info.parent == "root") info.parent.clear();
    info.hidden = entry["hidden"].Bool();
    info.position = Pair(Member(entry, "position"));
    const Vec2 size = Pair(Member(entry, "size"));
    // A width of zero marks a bare position: it gets no texture, and the keys below are not asked
    // for.
    if (size.x == 0) return info;

    info.pixelsPerUnit = Number(Member(entry, "pixelsPerUnit"));
    const Vec2 pivot = Pair(Member(entry, "pivot"));
    // The pivot in the manifest counts down from the top left, while the rect's y points up. Size
    // 200 by 100, pivot (50, 20) and 100 pixels a unit give (-0.5, -0.8) to (1.5, 0.2).
    info.rect = {Vec2(-pivot.x, pivot.y - size.y) / info.pixelsPerUnit,
                 Vec2(size.x - pivot.x, pivot.y) / info.pixelsPerUnit};
    info.texture = Texture::FromFile(gallery->folder + "/" + info.name + ".png", RoundToInt(size.x), RoundToInt(size.y),
                                     entry["opaque"].Bool());
    if (const Json& border = entry["border"]; !border.IsNull()) {
        const Json::Array& sides = border.Items();
        if (sides.size() < 4) throw JsonError("a border has four sides");
        // Sides are listed left, top, right, bottom: 3, 5, 7, 9 gives `min` (3, 9) and `max` (7,
        // 5).
        info.border = {{Number(sides[0]), Number(sides[3])}, {Number(sides[2]), Number(sides[1])}};
    }
    if (const Json& label = entry["label"]; !label.IsNull()) {
        if (label.Items().size() < 3) throw JsonError("a label has a place and a size");
        info.label = {Pair(label), Number(label.Items()[2])};
    }
    for (const Json& point : entry["outline"].Items()) info.outline.push_back(Pair(point));
    return info;
}

}  // namespace

void Picture::SetFolder(std::string bakedFolder) {
    std::error_code absent;
    std::filesystem::directory_iterator drawings(bakedFolder, absent);
    CheckListed(absent, bakedFolder);
    for (const auto& entry : drawings) {
        // Indexing alone makes the empty entry, so `hero.json` is known as `hero` without being
        // opened.
        if (entry.path().extension() == ".json") gallery->drawings[entry.path().stem().string()];
    }
    gallery->folder = std::move(bakedFolder);
}

std::vector<Picture> Picture::LoadDrawing(std::string_view drawing) {
    const auto found = gallery->drawings.find(drawing);
    if (found == gallery->drawings.end()) return {};
    auto& pictures = found->second;
    if (pictures) return *pictures;

    const std::string file = gallery->folder + "/" + found->first + ".json";
    // Running short of memory here is said as for any file.
    return ReadingFile(file, [&]() -> std::vector<Picture>& {
        try {
            const Json manifest = Json::Parse(ReadWholeFile(file).value_or(""));
            std::vector<Picture> read;
            for (const Json& entry : Member(manifest, "pictures").Items()) {
                read.push_back(Picture(ReadInfo(entry, found->first)));
            }
            // Stored only when every entry has been read; after an error the drawing stays unread
            // and the next call tries again.
            return pictures.emplace(std::move(read));
        } catch (const JsonError& error) {
            throw ContentError(file + ": " + error.what());
        }
    });
}

Picture Picture::TryLoad(std::string_view name) {
    // `hero/arm` looks in drawing `hero`. Without a slash the whole name is taken as the drawing,
    // and no picture matches, since full names contain one.
    for (const Picture& picture : LoadDrawing(name.substr(0, name.find('/')))) {
        if (picture->name == name) return picture;
    }
    return {};
}

Picture Picture::Load(std::string_view name) {
    Picture picture = TryLoad(name);
    if (!picture) Log::Error("There is no picture \"{}\"", name);
    return picture;
}

Picture Picture::Of(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    PictureInfo info;
    // The size has to be read before the texture is moved away below.
    const Vec2 pixels(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    info.rect = Rect::Around({}, pixels / pixelsPerUnit);
    info.pixelsPerUnit = pixelsPerUnit;
    info.texture = std::move(texture);
    return Picture(std::move(info));
}

Picture Picture::Of(Bitmap bitmap, float pixelsPerUnit) {
    return Of(Texture::FromBitmap(std::move(bitmap)), pixelsPerUnit);
}

void Picture::UnloadAllBut(const std::vector<Picture>& kept) {
    for (const auto& [name, pictures] : gallery->drawings) {
        if (!pictures) continue;
        for (const Picture& picture : *pictures) {
            // Handles compare by pointer, so only those that came out of this gallery can match.
            // Markers have no texture to unload. Unloaded pictures stay usable, as their textures
            // load again when drawn.
            if (picture->texture && std::find(kept.begin(), kept.end(), picture) == kept.end())
                picture->texture->Unload();
        }
    }
}

const PictureInfo* Picture::operator->() const {
    if (!_info) throw MissingObject(typeid(Picture));
    return _info.get();
}

void Codec<Picture>::Read(const Data& data, Picture& picture, SceneObject*) {
    // `TryLoad` rather than `Load`, since an unknown name is reported through `data` below.
    picture = data ? Picture::TryLoad(data.Text()) : Picture();
    if (data && !picture) data.Fail(fmt::format("unknown picture {}", Quoted(data.Text())));
}

}  // namespace engine
