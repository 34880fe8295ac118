#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Throws std::system_error when the file cannot be read, or is no plain file (a pipe, a device, a folder).
std::string ReadFile(const std::filesystem::path& file);

/// Replaces a file, making its folder if need be. After a crash or a power cut the file holds either all of the old
/// bytes or all of the new. A link is followed, and the file it leads to is replaced. A draft that could not be
/// finished is removed. Throws std::system_error.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Where a chain of links ends: the path itself when it is no link.
std::filesystem::path FollowLinks(std::filesystem::path file);

}  // namespace engine
