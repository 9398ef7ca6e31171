#pragma once

#include <functional>
#include <string>

namespace core::crypto::utils {

// Keeps a text scrambled in memory so that it never lies there as plain text. Not a cipher.
class EncryptedString {
public:
    // Uniform in [0, 1); tests fix it.
    static inline std::function<double()> random;

    explicit EncryptedString(const std::string& initialValue = "");

    std::string value() const;
    void setValue(const std::string& value);

private:
    int _rnd = 0;
    std::string _crypted;
};

}  // namespace core::crypto::utils
