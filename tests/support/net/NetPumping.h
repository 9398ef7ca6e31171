#pragma once

#include "platform/net/NetPump.h"

#include <functional>

namespace support::net {

// Runs pump passes until done() holds; false when it never does. Each pass waits a little for
// the sockets, so a test against the local server does not spin.
inline bool pumpUntil(const std::function<bool()>& done, int maxPasses = 2000)
{
    for (int pass = 0; pass < maxPasses; ++pass) {
        if (done()) return true;
        platform::net::NetPump::pollAll(5);
    }
    return done();
}

// Runs passes until no transfer is left.
inline void pumpIdle()
{
    pumpUntil([] { return !platform::net::NetPump::busy(); });
}

}  // namespace support::net
