#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A key of the wrong length, text that is not Base64, or bytes that the key did not encrypt.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-256 in ECB mode with PKCS#7 padding; the key is 32 bytes. This hides short values from a casual look and is
/// no protection for secrets.
std::string AesEncrypt(std::string_view bytes, std::string_view key);
std::string AesDecrypt(std::string_view bytes, std::string_view key);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace engine
