#pragma once

#include "core/fsm/IFSM.h"

#include <memory>
#include <optional>
#include <string>

namespace core::fsm {

class IFSMFactory {
public:
    virtual ~IFSMFactory() = default;

    // A machine already in its initial state (or past it, when that state's enter() moved on),
    // announcing its moves under eventTopic.
    virtual std::shared_ptr<IFSM> createFSM(const std::string& name, const IFSMConfiguration& configuration,
                                            std::optional<std::string> eventTopic = std::nullopt) = 0;
};

}  // namespace core::fsm
