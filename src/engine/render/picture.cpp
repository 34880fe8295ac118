#include "engine/render/picture.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct Gallery {
    std::string folder;
    /// Every drawing has an entry from the start, filled on first use.
    std::map<std::string, std::optional<std::vector<Picture>>, std::less<>> drawings;
};
RunState<Gallery> gallery;

Vec2 Pair(const nlohmann::json& numbers) {
    return {numbers.at(0).get<float>(), numbers.at(1).get<float>()};
}

PictureInfo ReadInfo(const nlohmann::json& entry, const std::string& drawing) {
    PictureInfo info;
    info.group = entry.at("id");
    info.name = drawing + "/" + info.group;
    info.parent = entry.value("parent", "");
    if (info.parent == "root") info.parent.clear();
    info.hidden = entry.value("hidden", false);
    info.position = Pair(entry.at("position"));
    const Vec2 size = Pair(entry.at("size"));
    if (size.x == 0) return info;

    info.pixelsPerUnit = entry.at("pixelsPerUnit");
    const Vec2 pivot = Pair(entry.at("pivot"));
    info.rect = {Vec2(-pivot.x, pivot.y - size.y) / info.pixelsPerUnit,
                 Vec2(size.x - pivot.x, pivot.y) / info.pixelsPerUnit};
    info.texture = Texture::FromFile(gallery->folder + "/" + info.name + ".png", RoundToInt(size.x), RoundToInt(size.y),
                                     entry.value("opaque", false));
    if (const auto border = entry.find("border"); border != entry.end()) {
        info.border = {{border->at(0), border->at(3)}, {border->at(2), border->at(1)}};
    }
    if (const auto label = entry.find("label"); label != entry.end()) info.label = {Pair(*label), label->at(2)};
    for (const auto& point : entry.value("outline", nlohmann::json::array())) info.outline.push_back(Pair(point));
    return info;
}

}  // namespace

void Picture::SetFolder(std::string bakedFolder) {
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(bakedFolder, absent)) {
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
    try {
        const auto manifest = nlohmann::json::parse(ReadWholeFile(file).value_or(""));
        std::vector<Picture> read;
        for (const auto& entry : manifest.at("pictures")) read.push_back(Picture(ReadInfo(entry, found->first)));
        return pictures.emplace(std::move(read));
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(file + ": " + error.what());
    }
}

Picture Picture::TryLoad(std::string_view name) {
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
    picture = data ? Picture::TryLoad(data.Text()) : Picture();
    if (data && !picture) data.Fail(fmt::format("unknown picture {}", Quoted(data.Text())));
}

}  // namespace engine
