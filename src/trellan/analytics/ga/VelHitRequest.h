#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/webanalytics/HitRequest.h"

namespace trellan::analytics::ga {

// A hit request whose end notices also go to listeners of its own dispatcher, after the
// library's handling; a completed hit is traced with its parameters.
class VelHitRequest : public platform::webanalytics::HitRequest {
public:
    platform::events::EventDispatcher& events() { return _events; }

protected:
    void onComplete() override;
    void onIoError() override;
    void onSecurityError() override;

private:
    platform::events::EventDispatcher _events;
};

}  // namespace trellan::analytics::ga
