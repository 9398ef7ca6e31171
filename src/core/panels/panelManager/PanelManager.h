/*
 * Holds the state behind the panel manager: registered classes, open panels, layer sprites and
 * waiting dialogs. Panels are shared with callers, while the context, container and stage are
 * plain pointers owned elsewhere. A name must be registered before it can be opened, and
 * setDisplayContainer() supplies the size and the key source.
 */
#pragma once

#include "core/panels/panelManager/IPanelManager.h"

#include "platform/display/Sprite.h"

#include "platform/runtime/Stage.h"

#include <deque>
#include <map>

namespace core::panels {
class Panel;
}  // namespace core::panels

namespace core::panels::panelManager {

class PanelManager : public IPanelManager {
public:
    // Stacking order from bottom to top. The constructor and setDisplayContainer() loop from
    // BACKGROUND to TOP, so the values must stay contiguous.
    static constexpr int BACKGROUND = 1;
    static constexpr int PANEL = 2;
    static constexpr int DIALOG = 3;
    static constexpr int POPUP = 4;
    static constexpr int POPUP_MESSAGE = 5;
    static constexpr int TOP = 6;
    static constexpr uint32_t ESCAPE_KEY = 27;

    explicit PanelManager(IApplicationContext* context);
    ~PanelManager() override;
    // Not copyable, because the stage and the open panels hold listeners bound to this object's
    // address.
    PanelManager(const PanelManager&) = delete;
    PanelManager& operator=(const PanelManager&) = delete;

    PanelPtr open(const std::string& namePanel, std::any data = {}, bool reopenIfExists = true, int layer = -1,
                  bool singleOpenDialog = false, int timeOutOpenDialog = 0) override;
    void closeByName(const std::string& namePanel, bool allInstances = false) override;
    void close(const PanelPtr& panelToClose = nullptr) override;
    void bringPanelToFront(const std::string& namePanel) override;
    void bringPanelToBack(const std::string& namePanel) override;
    void updateSize(int width, int height) override;
    PanelList getPanel(const std::string& namePanel) const override;
    void closeAllDialog() override;
    void registerPanel(const std::string& panelName, PanelClass panelClass) override;
    // Listens for key-ups on the runtime's stage and puts the six layers into the container.
    void setDisplayContainer(platform::display::DisplayObjectContainer& container, int width, int height) override;
    using IPanelManager::registerPanel;

    // The Escape walk and the dialogs' key hook.
    void keyUp(uint32_t keyCode);
    // Null for a number outside the six layers; the manager keeps ownership.
    platform::display::Sprite* layerSprite(int layer) const;

private:
    // The arguments of an open() call, kept until no dialog is open.
    struct QueuedDialog {
        std::string namePanel;
        std::any data;
        bool reopenIfExists;
        int layer;
        int timeOutOpenDialog;
        int time;
    };

    void closePanel(const std::shared_ptr<Panel>& panel);
    void onPanelClose(platform::events::Event& event);
    void onKeyUp(platform::events::Event& event);
    void checkDialogQueue();
    void stopKeyListening();
    std::shared_ptr<Panel> findOpen(const platform::events::EventDispatcher* panel) const;

    // Passed to each panel on creation.
    IApplicationContext* _context;
    platform::display::DisplayObjectContainer* _parent = nullptr;
    // The stage being listened to, or null when there is none.
    platform::runtime::Stage* _keySource = nullptr;
    // The size handed to newly opened panels; zero until setDisplayContainer() or updateSize()
    // sets it.
    int _width = 0;
    int _height = 0;
    std::map<std::string, PanelClass> _listPanel;
    // In opening order, which the Escape walk reads backwards; includes panels whose hide
    // transition is still running.
    std::vector<std::shared_ptr<Panel>> _listOpenPanel;
    std::map<int, std::shared_ptr<platform::display::Sprite>> _listLayer;
    // First in, first out.
    std::deque<QueuedDialog> _listDialogWaitOpen;
};

}  // namespace core::panels::panelManager
