/*
 * Sets the contract for a portal request, which is executed, answered through externalCallBack and
 * then read for its error or result.
 */
#pragma once

#include "core/common/api/IEventDispatcher.h"

#include <any>
#include <functional>
#include <optional>
#include <string>

namespace core::duskel {

// Declared ahead because the manager's header includes this one.
class ICommunicationManager;

// One request to the web game portal, answered through a callback id. Declared only.
class ICommunicationRequest : public common::api::IEventDispatcher {
public:
    using Completion = std::function<void(ICommunicationRequest&)>;

    // Without a text the argument is nullopt, which an implementation can tell apart from an empty
    // answer.
    virtual void externalCallBack(const std::optional<std::string>& text = std::nullopt) = 0;
    virtual void execute() = 0;
    virtual void destroy() = 0;

    virtual Completion onCompleted() const = 0;
    virtual void setOnCompleted(Completion value) = 0;
    // A raw pointer, so holding it does not keep the manager alive.
    virtual ICommunicationManager* communicationManager() const = 0;
    virtual void setCommunicationManager(ICommunicationManager* value) = 0;
    virtual std::string requestId() const = 0;
    virtual std::string requestCallbackId() const = 0;
    virtual std::string responceErrorMessage() const = 0;
    virtual int responceError() const = 0;
    virtual std::any responceResult() const = 0;
};

}  // namespace core::duskel
