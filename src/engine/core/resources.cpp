/*
 * Indexes the files of mounted content folders and answers lookups from that index. `Mount` fills
 * two maps, resources by lower-case path and scenes by folder name as written; the other methods
 * search them, so nothing is found before a mount. `Data` is parsed on request and kept in its
 * index entry, while text is read from disk at each call. The index is run state and has to be
 * mounted again for a new run.
 */
#include "engine/core/resources.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/run_state.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct IndexedFile {
    std::string path;
    std::string file;
    Data parsed;

    Data Parsed() {
        if (!parsed) parsed = Data::Load(file);
        return parsed;
    }
};

struct Index {
    std::map<std::string, IndexedFile> resources;  // by lower-case path with extension
    std::map<std::string, IndexedFile, std::less<>> scenes;
};
RunState<Index> index;

// Only `path` is lower-cased here, so `extension` has to be given in lower case to match a key.
IndexedFile* Lookup(std::string_view path, std::string_view extension) {
    const auto found = index->resources.find(ToLower(path) + std::string(extension));
    return found == index->resources.end() ? nullptr : &found->second;
}

}  // namespace

void Resources::Mount(const std::string& contentFolder) {
    if (!fs::is_directory(contentFolder)) throw ContentError(contentFolder + ": no such content folder");
    const fs::path root = fs::canonical(contentFolder);
    // Takes a listing error in place of an exception. The iterator is then at its end, and the
    // loop over it does nothing.
    std::error_code absent;
    // Counts the slash after "resources" too, so that under "/c" the file
    // "/c/resources/ui/Menu.yaml" leaves "ui/Menu.yaml".
    const std::size_t prefix = (root / "resources/").string().size();
    fs::recursive_directory_iterator resources(root / "resources", absent);
    CheckListed(absent, (root / "resources").string());
    for (const auto& entry : resources) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().string();
        const std::string relative = file.substr(prefix);
        // Replaces the whole entry, with whatever was parsed from the file now hidden.
        // "ui/Menu.yaml" gets the key "ui/menu.yaml" and the path "ui/Menu".
        index->resources[ToLower(relative)] = {fs::path(relative).replace_extension().string(), file};
    }
    fs::directory_iterator scenes(root / "scenes", absent);
    CheckListed(absent, (root / "scenes").string());
    for (const auto& entry : scenes) {
        const std::string name = entry.path().filename().string();
        const fs::path file = entry.path() / "scene.yaml";
        // With the error code, a folder that cannot be looked into counts as one without a scene.
        if (fs::exists(file, absent)) index->scenes[name] = {name, file.string()};
    }
}

std::optional<std::string> Resources::FindFile(std::string_view path, std::string_view extension) {
    const IndexedFile* found = Lookup(path, extension);
    return found ? std::optional(found->file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::string prefix = ToLower(folder);
    // The slash keeps "ui" from matching "uimap/a.txt". An empty prefix stays empty and covers
    // every resource.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> paths;
    const auto& resources = index->resources;
    // Keys are sorted, so those with the prefix stand together and the walk can stop at the first
    // one without it.
    for (auto it = resources.lower_bound(prefix); it != resources.end() && it->first.starts_with(prefix); ++it) {
        if (it->first.ends_with(extension)) paths.push_back(it->second.path);
    }
    return paths;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The order decides between files of the same path: a ".txt" hides a ".json". A file that is
    // found but cannot be read ends the search with nothing.
    for (const char* extension : {".txt", ".json", ".xml", ".csv"}) {
        if (const IndexedFile* found = Lookup(path, extension)) return ReadWholeFile(found->file);
    }
    return std::nullopt;
}

Data Resources::LoadData(std::string_view path, std::string_view extension) {
    IndexedFile* found = Lookup(path, extension);
    return found ? found->Parsed() : Data();
}

std::vector<std::string> Resources::SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, file] : index->scenes) names.push_back(name);
    return names;
}

bool Resources::HasScene(std::string_view name) {
    return index->scenes.contains(name);
}

Data Resources::LoadScene(std::string_view name) {
    // Scene names must match in letter case, unlike resource paths.
    const auto found = index->scenes.find(name);
    if (found == index->scenes.end()) throw ContentError("unknown scene \"" + std::string(name) + "\"");
    const Data scene = found->second.Parsed();
    // An empty file would fail later, where nobody could tell why. A scene of nothing is written [].
    if (!scene.IsList())
        throw ContentError(found->second.file + ": a scene is a list of its objects, and this file holds none");
    return scene;
}

std::optional<std::string> ReadWholeFile(const std::string& file) {
    // A pipe or a device such as /dev/zero would never end; no file of the game comes near the limit.
    constexpr std::uintmax_t Largest = 256u << 20;
    std::error_code error;
    // Anything but a regular file is given a size over the limit, so the next line refuses it.
    const std::uintmax_t size = fs::is_regular_file(file, error) ? fs::file_size(file, error) : Largest + 1;
    if (size > Largest || error) return std::nullopt;
    return ReadingFile(file, [&]() -> std::optional<std::string> {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) return std::nullopt;
        // Read into a string of the known size, since a stream that copies into another swallows running out of
        // memory and gives what it had; a file that has grown since is read on to its end.
        std::string bytes(size, '\0');
        stream.read(bytes.data(), static_cast<std::streamsize>(size));
        // Drops the unread tail if the file has shrunk. The stream has then failed, and the loop
        // below ends at once.
        bytes.resize(static_cast<std::size_t>(stream.gcount()));
        std::array<char, 16384> block{};
        // The last, partly filled block makes `read` fail although its bytes count, hence the look
        // at `gcount`.
        while (stream.read(block.data(), block.size()) || stream.gcount() > 0) {
            bytes.append(block.data(), static_cast<std::size_t>(stream.gcount()));
            if (bytes.size() > Largest) return std::nullopt;
        }
        // Reaching the end sets only the end and fail flags; `bad` means that reading itself broke
        // off.
        if (stream.bad()) return std::nullopt;
        return bytes;
    });
}

}  // namespace engine
