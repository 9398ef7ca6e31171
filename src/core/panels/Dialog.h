#pragma once

#include "core/panels/PopupPanel.h"

#include <cstdint>

namespace core::panels {

// A popup that queues behind other dialogs and may be closed with the Escape key. It sits in
// layer 3, below plain popups.
class Dialog : public PopupPanel {
public:
    explicit Dialog(IApplicationContext* context) : PopupPanel(context) {}

    int layer() const override;
    bool allowExitEsc() const { return _allowExitEsc; }
    void setAllowExitEsc(bool value) { _allowExitEsc = value; }

    // For the manager: every key released while the dialog is open.
    void keyDownHandler(uint32_t keyCode) { keyDown(keyCode); }

protected:
    virtual void keyDown(uint32_t) {}
    virtual void infoDialogClickHandler(platform::events::Event&) {}

private:
    bool _allowExitEsc = true;
};

}  // namespace core::panels
