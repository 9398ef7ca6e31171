/*
 * Shows SDL's blocking error box and reads the environment switch that turns such boxes off;
 * showErrorBox does not look at the switch, so a caller has to ask errorBoxesAllowed first.
 */
#include "platform/runtime/MessageBox.h"

#include "platform/runtime/WindowStage.h"

#include <SDL.h>

#include <cstdlib>

namespace platform::runtime {

bool showErrorBox(const std::string& title, const std::string& text, const Stage* over)
{
    const auto* window = dynamic_cast<const WindowStage*>(over);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(),
                                    window ? window->window() : nullptr) == 0;
}

bool errorBoxesAllowed()
{
    const char* value = std::getenv("TAVVIX_NO_DIALOGS");
    // Just the exact value 1 turns boxes off; unset, empty, 0 or true leave them on.
    return !(value && std::string(value) == "1");
}

}  // namespace platform::runtime
