#pragma once

#include "core/app/ApplicationStarter.h"

namespace app {

// The game's entry object: sound, texture and dictionary actions, a view of at least 240 by 320.
class AndroidApplicationStarter : public core::app::ApplicationStarter {
public:
    static constexpr int MIN_VIEW_WIDTH = 240;
    static constexpr int MIN_VIEW_HEIGHT = 320;

    AndroidApplicationStarter();

protected:
    std::unique_ptr<core::app::Application> createApplication() override;
    std::shared_ptr<core::app::IApplicationConfigurator> createApplicationConfigurator() override;
    std::shared_ptr<core::app::IApplicationView> createApplicationView(int minWidth, int minHeight) override;
    int getViewWidth() const override { return MIN_VIEW_WIDTH; }
    int getViewHeight() const override { return MIN_VIEW_HEIGHT; }
};

}  // namespace app
