#pragma once

#include <string>
#include <sys/types.h>

namespace support::e2e {

// A private X server (Xvfb) on a display number it picks itself, stopped at the end.
class VirtualDisplay {
public:
    // screen: Xvfb's "WIDTHxHEIGHTxDEPTH".
    explicit VirtualDisplay(const std::string& screen = "1024x768x24");
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when Xvfb did not start.
    const std::string& name() const { return _name; }

private:
    pid_t _pid = -1;
    std::string _name;
};

}  // namespace support::e2e
