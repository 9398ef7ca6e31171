#pragma once

#include "core/app/ApplicationView.h"

namespace app {

// The view the game's starter builds; the framework's view as it is.
class AndroidApplicationView : public core::app::ApplicationView {
public:
    using ApplicationView::ApplicationView;
};

}  // namespace app
