#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace support::trellan {

// Sets TZ for the test's life, then puts the old zone back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone)
    {
        if (const char* old = std::getenv("TZ")) _previous = old;
        ::setenv("TZ", zone.c_str(), 1);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        if (_previous)
            ::setenv("TZ", _previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> _previous;
};

}  // namespace support::trellan
