#pragma once

#include "core/ui/components/textfield/VelBitmapFont.h"
#include "support/ui/UiFakeTextures.h"

#include <memory>

// Native size 10, line height 10. "A": 6x8 image, offset (0, 1), advance 7. "B": 5x8,
// offset (1, 1), advance 6, kerned -2 after "A". " " advances 4 and has no image.
// "|" is 1x8 and advances 0, unless left out.
inline std::shared_ptr<core::ui::components::textfield::VelBitmapFont>
makeTinyFont(support::ui::UiFakeTextures& textures, const char* face = "Tiny", bool withBar = true)
{
    const std::string name = face;
    textures.add("font/" + name + "_65", 6, 8);
    textures.add("font/" + name + "_66", 5, 8);
    if (withBar) textures.add("font/" + name + "_124", 1, 8);
    const std::string xml = R"(<font><info face=")" + name + R"(" size="10"/><common lineHeight="10" base="8"/>
      <chars>
        <char id="65" xoffset="0" yoffset="1" xadvance="7"/>
        <char id="66" xoffset="1" yoffset="1" xadvance="6"/>
        <char id="32" xoffset="0" yoffset="0" xadvance="4"/>
      )" + std::string(withBar ? R"(<char id="124" xoffset="0" yoffset="1" xadvance="0"/>)" : "") +
                            R"(
      </chars>
      <kernings><kerning first="65" second="66" amount="-2"/></kernings></font>)";
    return std::make_shared<core::ui::components::textfield::VelBitmapFont>(&textures, "font/", xml);
}
