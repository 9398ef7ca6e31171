#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform::webanalytics {

// Sends one hit (its parameters) to the web-analytics service. The desktop has no such service:
// a hit is recorded and completes at once. The end of a hit comes through the three handlers.
class HitRequest {
public:
    static inline const std::string COMPLETE = "complete";
    static inline const std::string IO_ERROR = "ioError";
    static inline const std::string SECURITY_ERROR = "securityError";

    using Parameters = std::map<std::string, std::string>;

    virtual ~HitRequest() = default;

    void send(const Parameters& parameters);

    const std::vector<Parameters>& sent() const { return _sent; }
    const Parameters& parameters() const { return _parameters; }

protected:
    virtual void onComplete() {}
    virtual void onIoError() {}
    virtual void onSecurityError() {}

private:
    Parameters _parameters;
    std::vector<Parameters> _sent;
};

}  // namespace platform::webanalytics
