/*
 * Encrypts text with AES under the key from the settings and carries the result as Base64. Numbers
 * build on that: a float is taken as the int with the same bits, and an int as its four bytes, put
 * into Base64 before they are encrypted. Decrypting undoes these steps in reverse.
 */
#include "services/core/encryption_tool.h"

#include <array>
#include <bit>

#include "engine/application.h"
#include "engine/platform/cipher.h"
#include "engine/script.h"

namespace KUZ {
namespace {

using NumberBytes = std::array<char, 4>;
// The byte order is part of the encrypted form: 1 is held as 1, 0, 0, 0.
static_assert(std::endian::native == std::endian::little, "numbers are encrypted lowest byte first");

}  // namespace

EncryptionTool::EncryptionTool() : _key(Application::Settings()["encryption_key"].Or(std::string())) {}

std::string EncryptionTool::EncryptString(std::string_view text) const {
    return ToBase64(AesEncrypt(text, _key));
}

std::string EncryptionTool::DecryptString(std::string_view text) const {
    return AesDecrypt(FromBase64(text), _key);
}

std::string EncryptionTool::EncryptInt(int number) const {
    const auto bytes = std::bit_cast<NumberBytes>(number);
    return EncryptString(ToBase64({bytes.data(), bytes.size()}));
}

int EncryptionTool::DecryptInt(std::string_view text) const {
    const std::string decoded = FromBase64(DecryptString(text));
    NumberBytes bytes{};
    // A text that was never a number can decrypt well and get here; a longer one would overrun the
    // four bytes in the copy.
    if (decoded.size() != bytes.size()) throw CipherError("the text holds no number");
    std::ranges::copy(decoded, bytes.begin());
    return std::bit_cast<int>(bytes);
}

std::string EncryptionTool::EncryptFloat(float number) const {
    return EncryptInt(std::bit_cast<int>(number));
}

float EncryptionTool::DecryptFloat(std::string_view text) const {
    return std::bit_cast<float>(DecryptInt(text));
}

}  // namespace KUZ
