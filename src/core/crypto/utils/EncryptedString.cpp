/*
 * Stores a text reversed between two copies of a random number's digits, and undoes this on
 * reading.
 */
#include "core/crypto/utils/EncryptedString.h"

#include <random>

namespace core::crypto::utils {

namespace {

double uniform()
{
    if (EncryptedString::random) return EncryptedString::random();
    static std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}  // namespace

EncryptedString::EncryptedString(const std::string& initialValue)
{
    setValue(initialValue);
}

std::string EncryptedString::value() const
{
    const size_t mark = std::to_string(_rnd).size();
    std::string text = _crypted.substr(mark, _crypted.size() - 2 * mark);
    return std::string(text.rbegin(), text.rend());
}

void EncryptedString::setValue(const std::string& value)
{
    _rnd = static_cast<int>(uniform() * 10000 + 1);
    const std::string mark = std::to_string(_rnd);
    // With uniform() at 0.5, _rnd is 5001 and "abc" becomes "5001cba5001"; value() cuts four
    // characters from each end and reverses the rest.
    _crypted = mark + std::string(value.rbegin(), value.rend()) + mark;
}

}  // namespace core::crypto::utils
