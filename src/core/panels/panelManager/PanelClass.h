#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace core {
class IApplicationContext;
}  // namespace core

namespace core::panels {
class Panel;
class Dialog;
}  // namespace core::panels

namespace core::panels::panelManager {

// What registerPanel keeps of a panel type: how to make one and whether it is a dialog.
struct PanelClass {
    std::function<std::shared_ptr<Panel>(IApplicationContext*)> create;
    bool isDialog = false;

    template <typename T>
    static PanelClass of()
    {
        return {[](IApplicationContext* context) { return std::make_shared<T>(context); },
                std::is_base_of_v<Dialog, T>};
    }
};

}  // namespace core::panels::panelManager
