#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Throws std::system_error when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces a file, making its folder if need be. After a crash or a power cut the file holds either all of the old
/// bytes or all of the new. Throws std::system_error.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
