// The index of the game's content. Paths from scripts and stored values are only ever looked up in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

namespace engine {

/// A resource's path is its place under a content folder's `resources/`, without the extension, in any letter case.
/// Every `extension` here includes its dot.
class Resources {
public:
    /// Adds a content folder. Its files hide those of the same path in earlier ones.
    static void Mount(const std::string& contentFolder);

    static std::optional<std::string> FindFile(std::string_view path, std::string_view extension);
    /// The paths of the resources in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
    /// A ".txt", ".json", ".xml" or ".csv" resource.
    static std::optional<std::string> LoadText(std::string_view path);
    /// A YAML resource, parsed once a run; nothing when there is none.
    static Data LoadData(std::string_view path, std::string_view extension = ".yaml");

    /// Scenes are the files `scenes/<Name>/scene.yaml`.
    static std::vector<std::string> SceneNames();
    static bool HasScene(std::string_view name);
    static Data LoadScene(std::string_view name);
};

std::optional<std::string> ReadWholeFile(const std::string& file);

}  // namespace engine
