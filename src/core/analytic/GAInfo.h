#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace core::analytic {

// The web-analytics record: which account of the service, for which domain. The tracker runs
// in-process ("direct"); the configuration is kept for whoever needs it, the tracker does not read it.
class GAInfo {
public:
    static inline const std::string DIRECT = "direct";

    GAInfo(std::string domain, std::string account) : _domain(std::move(domain)), _account(std::move(account)) {}

    const std::string& domain() const { return _domain; }
    const std::string& account() const { return _account; }
    const std::string& mode() const { return DIRECT; }
    const std::optional<nlohmann::json>& config() const { return _config; }

    void setConfig(std::optional<nlohmann::json> value) { _config = std::move(value); }

private:
    std::string _domain;
    std::string _account;
    std::optional<nlohmann::json> _config;
};

}  // namespace core::analytic
