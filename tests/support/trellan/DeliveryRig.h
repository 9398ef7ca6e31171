#pragma once

#include "platform/net/NetPump.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "support/net/NetTestServer.h"
#include "support/trellan/ServerBehaviours.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace support::trellan {

// A runtime on a manual clock with the loopback servers a delivery test talks to. Timers and
// request time-outs move only with the clock; the sockets are real, so pumping waits for them a
// little each pass, within a bounded number of passes.
class DeliveryRig {
public:
    static constexpr int MAX_PASSES = 3000;

    std::string baseFor(const ServerBehaviour& behaviour)
    {
        switch (behaviour.reach) {
        case Reach::SCRIPTED:
        case Reach::HANGS_UP: return server.url("/");
        case Reach::DOWN: return "http://127.0.0.1:" + std::to_string(support::net::NetTestServer::closedPort()) + "/";
        case Reach::BAD_URL: return behaviour.baseAddress;
        case Reach::TLS_UNTRUSTED: return tlsServer().url("/");
        }
        return {};
    }

    // The path answers with the behaviour's reply from now on (a hanging-up server answers nothing).
    void arm(const ServerBehaviour& behaviour, const std::string& path)
    {
        if (behaviour.reach == Reach::SCRIPTED) server.route(path, behaviour.reply);
        if (behaviour.reach == Reach::HANGS_UP) server.setHangingUp(true);
    }

    // One frame of the runtime (transfers, then due timers) with a short wait for the sockets.
    void pass()
    {
        platform::net::NetPump::pollAll(2);
        runtime.stepFrame();
    }

    bool pumpUntil(const std::function<bool()>& done)
    {
        for (int passes = 0; passes < MAX_PASSES; ++passes) {
            if (done()) return true;
            pass();
        }
        return done();
    }

    void pumpPasses(int passes)
    {
        for (int i = 0; i < passes; ++i) pass();
    }

    // Pumps until done(); a behaviour that never answers gets its time-out on the clock once the
    // server holds requestsExpected requests.
    bool settle(const ServerBehaviour& behaviour, const std::function<bool()>& done, int64_t timeoutMs,
                std::size_t requestsExpected)
    {
        if (behaviour.outcome == Outcome::TIMEOUT) {
            if (!pumpUntil([&] { return server.requestCount() >= requestsExpected; })) return false;
            pumpPasses(5);
            if (done()) return false;  // it was to wait for its time-out
            clock.advance(timeoutMs);
        }
        return pumpUntil(done);
    }

    support::net::NetTestServer& tlsServer()
    {
        if (!_tls)
            _tls = std::make_unique<support::net::NetTestServer>(support::net::NetTestServer::Transport::UNTRUSTED_TLS);
        return *_tls;
    }

    platform::runtime::ManualClock clock{1000};
    platform::runtime::Stage stage{100, 100};
    platform::runtime::Runtime runtime{clock, stage};
    support::net::NetTestServer server;

private:
    std::unique_ptr<support::net::NetTestServer> _tls;
};

}  // namespace support::trellan
