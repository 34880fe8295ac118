/*
 * Encrypts and encodes texts and takes them back again, checks one result against a known answer,
 * and expects CipherError for malformed Base64, keys and ciphertext.
 */
#include "engine/platform/cipher.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::string_view Key = "0123456789abcdef0123456789abcdef";

TEST(Cipher, AgreesWithTheOpensslCommand) {
    // printf 'Bluvo Post' | openssl enc -aes-256-ecb -base64 -K <the key in hexadecimal>
    const std::string expected = "eN40JbmP1mxIE+6kMH3crA==";
    EXPECT_EQ(ToBase64(AesEncrypt("Bluvo Post", Key)), expected);
    EXPECT_EQ(AesDecrypt(FromBase64(expected), Key), "Bluvo Post");
}

TEST(Cipher, KeepsBytesOfEveryLength) {
    std::string bytes;
    for (int length = 0; length < 34; ++length) {
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
        EXPECT_EQ(AesDecrypt(AesEncrypt(bytes, Key), Key), bytes);
        // Even lengths append a zero byte and odd ones 255 - length, so the text soon holds both
        // embedded zeros and bytes above 127.
        bytes += static_cast<char>(length % 2 == 0 ? 0 : 255 - length);
    }
}

TEST(Cipher, RefusesMalformedInput) {
    for (const char* text : {"abc", "ab!d", "a===", "ab=d", "YQ==YQ=="}) {
        EXPECT_THROW(FromBase64(text), CipherError) << text;
    }
    EXPECT_THROW(AesEncrypt("text", "short key"), CipherError);
    EXPECT_THROW(AesDecrypt("not a block", Key), CipherError);
    // Sixteen bytes make a whole block, so only the padding found after decryption can give this
    // away.
    EXPECT_THROW(AesDecrypt(std::string(16, 'x'), Key), CipherError);
}

}  // namespace
}  // namespace engine
