// Hides short texts and numbers from a casual look. It is no protection for secrets.
#pragma once

#include <string>
#include <string_view>

namespace KUZ {

/// The key is the settings' `encryption_key`. Without one, and for malformed input, it throws `CipherError`.
class EncryptionTool {
public:
    EncryptionTool();

    std::string EncryptString(std::string_view text) const;
    std::string DecryptString(std::string_view text) const;
    std::string EncryptInt(int number) const;
    int DecryptInt(std::string_view text) const;
    std::string EncryptFloat(float number) const;
    float DecryptFloat(std::string_view text) const;

    /// Forgets the key.
    void Dispose() { _key.clear(); }

private:
    std::string _key;
};

}  // namespace KUZ
