/*
 * Builds the version text and keeps the one text field that displays it. show() and addDebugText()
 * both reach the field through overlay(), so lines may be added before it is ever shown.
 */
#include "core/common/util/GameVersion.h"

#include "platform/display/TextField.h"
#include "platform/runtime/Stage.h"

#include <algorithm>
#include <memory>

namespace core::common::util {

namespace {
std::shared_ptr<platform::display::TextField>& overlay()
{
    static auto field = [] {
        auto made = std::make_shared<platform::display::TextField>(
            0, 0, GameVersion::version(), "Verdana", GameVersion::OVERLAY_FONT_SIZE, GameVersion::OVERLAY_COLOR);
        made->setHAlign("left");
        made->setVAlign("top");
        // The field covers nearly the whole stage, so it must not take touches.
        made->setTouchable(false);
        made->setPosition(GameVersion::OVERLAY_MARGIN, GameVersion::OVERLAY_MARGIN);
        return made;
    }();
    return field;
}
}  // namespace

std::string GameVersion::version(int numDigits)
{
    const int count = std::clamp(numDigits, 0, static_cast<int>(NUMBERS.size()));
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += '.';
        text += std::to_string(NUMBERS[i]);
    }
    return text;
}

void GameVersion::show(platform::runtime::Stage& stage)
{
    auto& field = overlay();
    // The margin is taken off both sides, so an 800 x 600 stage gives a 792 x 592 field. The size
    // is set only here.
    field->setFieldSize(stage.stageWidth() - 2 * OVERLAY_MARGIN, stage.stageHeight() - 2 * OVERLAY_MARGIN);
    stage.addChild(field);  // on top of what the native stage already shows
}

void GameVersion::addDebugText(const std::string& text)
{
    auto& field = overlay();
    field->setText(field->text() + "\n" + text);
}

}  // namespace core::common::util
