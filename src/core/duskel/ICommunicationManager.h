#pragma once

#include "core/common/api/IEventDispatcher.h"
#include "core/duskel/ICommunicationRequest.h"
#include "core/duskel/IConfiguration.h"

#include <memory>
#include <string>
#include <vector>

namespace core::duskel {

// The link to a web game portal. Declared only: no module publishes it, so asking the context
// for it gives null.
class ICommunicationManager : public common::api::IEventDispatcher {
public:
    virtual void initialize() = 0;
    virtual void sendRequest(std::shared_ptr<ICommunicationRequest> request) = 0;
    virtual bool inited() const = 0;
    virtual std::shared_ptr<IConfiguration> configuration() const = 0;
    virtual int userBalance() const = 0;
    virtual void setUserBalance(int value) = 0;
    virtual std::vector<std::shared_ptr<ICommunicationRequest>> requests() const = 0;
    virtual std::shared_ptr<ICommunicationRequest> getRequestById(const std::string& id) const = 0;
    virtual void destroy() = 0;
    virtual std::string decryptResult(const std::string& text) const = 0;
};

}  // namespace core::duskel
