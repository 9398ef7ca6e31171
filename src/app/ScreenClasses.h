#pragma once

#include "core/panels/panelManager/PanelClass.h"

#include <string>
#include <utility>
#include <vector>

namespace app {

// The screen class of each of the eight screen names, as the configurator registers them with
// the application context and the screen flow then with the panel manager.
class ScreenClasses {
public:
    using Entry = std::pair<std::string, core::panels::panelManager::PanelClass>;

    static std::vector<Entry> all();
};

}  // namespace app
