#pragma once

#include <any>
#include <string>

namespace core::fsm {

class IFSM;

// A named state. The machine sets fsm() when it takes its configuration.
class IState {
public:
    virtual ~IState() = default;

    virtual const std::string& name() const = 0;
    virtual const std::any& data() const = 0;
    virtual void setData(std::any data) = 0;
    virtual IFSM* fsm() const = 0;
    virtual void setFsm(IFSM* fsm) = 0;

    virtual void enter() = 0;
    virtual void exit() = 0;
    virtual void dispose() = 0;
};

}  // namespace core::fsm
