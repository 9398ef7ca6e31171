#pragma once

namespace core::modules {

// Where a module is in its life; any other value is refused and the old one stays.
class ModuleState {
public:
    static constexpr int STATE_CREATED = 0;
    static constexpr int STATE_REGISTRED = 1;
    static constexpr int STATE_INITIALIZING = 2;
    static constexpr int STATE_INITIALIZED = 3;
    static constexpr int STATE_INITIALIZED_WITH_ERRORS = 4;
    static constexpr int STATE_UNREGISTRED = 5;

    int getState() const { return _state; }
    void setState(int state)
    {
        if (state >= STATE_CREATED && state <= STATE_UNREGISTRED) _state = state;
    }

private:
    int _state = STATE_CREATED;
};

}  // namespace core::modules
