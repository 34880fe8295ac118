/*
 * Wraps OpenSSL's block cipher and Base64 routines in functions from string to string. Both cipher
 * directions run through one routine and differ in a flag. Each result is first allocated at its
 * largest possible size, since OpenSSL writes into it directly, and is cut where the real length
 * turns out smaller.
 */
#include "engine/platform/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

constexpr std::size_t KeyBytes = 32;
constexpr std::size_t BlockBytes = 16;

const unsigned char* Input(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Output(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string RunAes(std::string_view bytes, std::string_view key, bool encrypt) {
    // OpenSSL takes the key as a bare pointer and reads 32 bytes whatever its length, so the size
    // is checked first.
    if (key.size() != KeyBytes) {
        throw CipherError("the key must be 32 bytes long");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and 16
    // also to 32.
    std::string result(bytes.size() + BlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The order matters: the final call writes the last block after the `body` bytes that the
    // update produced, and when decrypting it also checks the padding.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Input(key), nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(context.get(), Output(result), &body, Input(bytes), Length(bytes)) != 1 ||
        EVP_CipherFinal_ex(context.get(), Output(result) + body, &tail) != 1) {
        throw CipherError("the data has the wrong length or padding");
    }
    result.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return result;
}

}  // namespace

std::string AesEncrypt(std::string_view bytes, std::string_view key) {
    return RunAes(bytes, key, true);
}

std::string AesDecrypt(std::string_view bytes, std::string_view key) {
    return RunAes(bytes, key, false);
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // OpenSSL also writes a closing NUL, which lands on the string's own terminator.
    EVP_EncodeBlock(Output(text), Input(bytes), Length(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    // OpenSSL reads padding as zero bytes, and accepts it anywhere.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet on; empty if there is none, as npos
    // is capped to the size.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(alphabet), text.size()));
    // Lets through only an empty rest, "=" or "==", so a stray character or text after the padding
    // is refused.
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        throw CipherError("the text is not Base64");
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty()) {
        EVP_DecodeBlock(Output(bytes), Input(text), Length(text));
    }
    // Each "=" was decoded as a zero byte: "TWE=" gives three bytes, of which the two of "Ma"
    // stay.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace engine
