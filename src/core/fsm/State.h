/*
 * Stores what a state carries: a name fixed at construction, replaceable data of any type and a
 * link to its machine. Entering and leaving do nothing unless overridden.
 */
#pragma once

#include "core/fsm/IState.h"

namespace core::fsm {

// Concrete states derive from it and override enter() and exit().
class State : public IState {
public:
    explicit State(std::string name, std::any data = {}) : _name(std::move(name)), _data(std::move(data)) {}

    const std::string& name() const override { return _name; }
    const std::any& data() const override { return _data; }
    void setData(std::any data) override { _data = std::move(data); }
    IFSM* fsm() const override { return _fsm; }
    void setFsm(IFSM* fsm) override { _fsm = fsm; }

    void enter() override {}
    void exit() override {}
    void dispose() override;

private:
    std::string _name;
    std::any _data;
    // Not owned; null before setFsm() and again after dispose().
    IFSM* _fsm = nullptr;
};

}  // namespace core::fsm
