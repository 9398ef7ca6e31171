#include "core/ui/components/textfield/VelBitmapFont.h"
#include "platform/base/Trace.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

using core::ui::components::textfield::VelBitmapFont;

// The description's metrics and kernings also go through the line layout: without a texture
// service no glyph has an image, but wrapping, shrinking and alignment all run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (platform::base::setTraceSink([](const std::string&) {}), true);  // missing-glyph lines
    (void)quiet;
    const std::string xml(reinterpret_cast<const char*>(data), size);
    try {
        VelBitmapFont font(nullptr, "font/", xml);
        font.arrangeChars(120, 40, "Ab c\n\n de  fghij k", 30);
        font.arrangeChars(50, 200, "WORD LIST\n", 12, "right", "bottom", false, false);
    } catch (const std::invalid_argument&) {}
    return 0;
}
