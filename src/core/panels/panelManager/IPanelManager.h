#pragma once

#include "core/panels/panelManager/PanelClass.h"

#include "platform/events/EventDispatcher.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObjectContainer;
}  // namespace platform::display

namespace core::panels {
class IPanel;
}  // namespace core::panels

namespace core::panels::panelManager {

// Screens registered by name, opened into six stacked layers and closed by name. Sends "open",
// "close" and "closeEsc" panel events on itself.
class IPanelManager : public platform::events::EventDispatcher {
public:
    using PanelPtr = std::shared_ptr<IPanel>;
    using PanelList = std::vector<PanelPtr>;

    // Null when the name is not registered or the dialog was queued.
    virtual PanelPtr open(const std::string& namePanel, std::any data = {}, bool reopenIfExists = true, int layer = -1,
                          bool singleOpenDialog = false, int timeOutOpenDialog = 0) = 0;
    virtual void closeByName(const std::string& namePanel, bool allInstances = false) = 0;
    virtual void close(const PanelPtr& panelToClose = nullptr) = 0;
    virtual void bringPanelToFront(const std::string& namePanel) = 0;
    virtual void bringPanelToBack(const std::string& namePanel) = 0;
    virtual void updateSize(int width, int height) = 0;
    // In opening order; empty when none is open.
    virtual PanelList getPanel(const std::string& namePanel) const = 0;
    virtual void closeAllDialog() = 0;
    virtual void registerPanel(const std::string& panelName, PanelClass panelClass) = 0;
    virtual void setDisplayContainer(platform::display::DisplayObjectContainer& container, int width, int height) = 0;

    template <typename T>
    void registerPanel(const std::string& panelName)
    {
        registerPanel(panelName, PanelClass::of<T>());
    }
};

}  // namespace core::panels::panelManager
