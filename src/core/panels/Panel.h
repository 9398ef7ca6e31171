#pragma once

#include "core/panels/IPanel.h"
#include "core/panels/transition/IPanelTransition.h"

#include "platform/display/Sprite.h"

#include <memory>

namespace core {
class IApplicationContext;
}  // namespace core
namespace core::fsm {
class IFSM;
class IFSMConfiguration;
}  // namespace core::fsm

namespace core::panels {

namespace panelManager {
class PanelManager;
}  // namespace panelManager

// The base of every screen. The manager initialises it once, which builds it through
// loadAssets -> assetsLoaded -> open -> updatePosition; close() plays the hide transition and
// then reports "close".
class Panel : public platform::display::Sprite, public IPanel {
public:
    using TransitionPtr = std::shared_ptr<transition::IPanelTransition>;

    explicit Panel(IApplicationContext* context);
    ~Panel() override;

    // Only the first call does anything.
    void initialize(const std::string& name, std::any data, int width, int height);

    const std::string& name() const override { return _name; }
    bool isInitialized() const override { return _initialized; }
    int layer() const override;
    const std::any& data() const override { return _data; }
    void setData(std::any value) override { _data = std::move(value); }
    int panelWidth() const override { return _width; }
    int panelHeight() const override { return _height; }
    void close() override;

    void updateSizeInternal(int width, int height);
    const std::shared_ptr<core::fsm::IFSM>& fsm() const { return _fsm; }

protected:
    virtual void open() {}
    virtual void updatePosition(int, int) {}
    virtual void loadAssets();
    virtual void assetsLoaded();
    virtual TransitionPtr createShowTransition();
    virtual TransitionPtr createHideTransition();
    virtual void doSceneShowing();
    virtual void doSceneHiding();
    virtual std::unique_ptr<core::fsm::IFSMConfiguration> createFSMConfiguration();

    IApplicationContext* _context;
    std::shared_ptr<core::fsm::IFSM> _fsm;
    TransitionPtr _hideTransition;
    TransitionPtr _showTransition;

private:
    friend class panelManager::PanelManager;

    void onShowTransitionFinished(platform::events::Event& event);
    void onHideTransitionFinished(platform::events::Event& event);
    // The manager's request to dispose this panel once its "close" dispatch has returned.
    void disposeAfterClose() { _disposeAfterClose = true; }

    std::unique_ptr<core::fsm::IFSMConfiguration> _fsmConfiguration;
    bool _initialized = false;
    bool _disposeAfterClose = false;
    std::string _name;
    std::any _data;
    int _width = 0;
    int _height = 0;
};

}  // namespace core::panels
