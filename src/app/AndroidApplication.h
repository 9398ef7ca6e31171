#pragma once

#include "core/app/Application.h"

namespace app {

// The application the game's starter builds; the framework's start-up as it is.
class AndroidApplication : public core::app::Application {};

}  // namespace app
