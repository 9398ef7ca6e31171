/*
 * Builds small XML layouts as strings and hands them out by path. Helper functions write the
 * repeated parts, which are the outer wrapper, the backing picture and the buttons, and a table
 * joins them into one string for each path. The table is made on the first lookup and kept, so
 * later lookups only search it. The helpers paste attribute values in unescaped, so such a value
 * must not hold a quote, an ampersand or an opening angle bracket.
 */
#include "support/screens/ScreenStandInLayouts.h"

#include <map>

namespace support::screens {

namespace {

// Raw attribute text, not an element: button() pastes it in just before the closing slash.
const std::string BUTTON = R"(upSprite="popup/BtnPlaySoloRollOut" downSprite="popup/BtnPlaySoloRollover")";

std::string layout(const std::string& elements)
{
    return R"(<ui><layout layoutName="default">)" + elements + "</layout></ui>";
}

// Two nested elements: the outer one has the name, the place and the scale, the inner one the
// picture and its unscaled size. A width of 620.70 under scaleX 1.03 thus spans about 639.
std::string frame(const std::string& x, const std::string& y, const std::string& width, const std::string& height,
                  const std::string& scale = R"(scaleX="1" scaleY="1")")
{
    return R"(<uiElement name="back" x=")" + x + R"(" y=")" + y + R"(" )" + scale +
           R"(><uiElement texture="grid/board_3_2" x="0" y="0" width=")" + width + R"(" height=")" + height +
           R"("/></uiElement>)";
}

// The size is fixed at 180 x 60, so a button's centre lies at x + 90, y + 30. Whatever is passed
// as looks replaces both default sprites, so a caller that gives only an upSprite leaves the
// button without a downSprite.
std::string button(const std::string& name, const std::string& x, const std::string& y,
                   const std::string& looks = BUTTON)
{
    return R"(<uiButton name=")" + name + R"(" x=")" + x + R"(" y=")" + y + R"(" width="180" height="60" )" + looks +
           "/>";
}

const std::map<std::string, std::string>& layouts()
{
    // Neighbouring buttons may overlap, but no button covers another one's centre, which is where
    // a test taps. In the first dialog "yes" spans 135 to 315, "ok" 247 to 427 and "no" 366 to
    // 546, with centres at 225, 337 and 456. Keep that when moving a button.
    static const std::map<std::string, std::string> all = {
        {"assetsPlatformSpecific/config/gui/Dialog.xml",
         layout(frame("84", "370", "513.70", "256") + button("yes", "135", "550") + button("no", "366", "550") +
                button("ok", "247", "550"))},
        {"assetsPlatformSpecific/config/gui/DialogOpponentIsThinking.xml",
         layout(frame("33", "790", "620.70", "208.95", R"(scaleX="1.03" scaleY="0.55")") + button("yes", "117", "920") +
                button("no", "381", "920") + button("ok", "247", "920"))},
        {"assetsPlatformSpecific/config/gui/IntroPanel.xml",
         layout(frame("38", "291", "602.7", "381") +
                R"(<uiElement texture="grid/Logo" x="179" y="241" width="330" height="133"/>)" +
                button("easy", "109", "380", R"(upSprite="popup/BtnDifficultyRollOut")") +
                button("medium", "270", "380", R"(upSprite="popup/BtnDifficultyRollOut")") +
                button("hard", "431", "380", R"(upSprite="popup/BtnDifficultyRollOut")") +
                button("playsolo", "252", "597"))},
        {"assetsPlatformSpecific/config/gui/GamePanel.xml", layout(R"(<uiElement x="0" y="0" scaleX="1" scaleY="1">
                     <uiElement name="score_board" x="19" y="9" scaleX="1" scaleY="1">
                       <uiElement name="user_subscore_board" texture="grid/score_bar_2" x="192" y="40" width="76" height="65"/>
                       <uiElement name="opponent_score_board" texture="grid/board_yellow" x="453" y="0" width="193" height="105"/>
                       <uiElement name="user_score_board" texture="grid/board_green" x="0" y="0" width="193" height="105"/>
                       <uiElement texture="grid/player_icon" x="2" y="2" width="100" height="100"/>
                     </uiElement>
                     <uiButton name="btn_options" x="297" y="14" width="92" height="94" upSprite="grid/button_4" downSprite="grid/button_4Rollover"/>
                     <uiElement name="grid_container" x="15" y="127" scaleX="1" scaleY="1"/>
                     <uiElement name="bag_exchange_container" texture="grid/white_bg" x="20" y="700" width="500" height="80"/>
                     <uiElement name="bag_container" x="20" y="800" scaleX="1" scaleY="1"/>
                     <uiElement name="bag_icon" texture="grid/bag" x="580" y="800" width="80" height="80"/>
                     <uiButton name="btn_exchange" x="40" y="910" upSprite="grid/button_2"/>
                     <uiButton name="btn_submit" x="200" y="910" upSprite="grid/button_1"/>
                     <uiButton name="btn_recall" x="360" y="910" upSprite="grid/button_6" downSprite="grid/button_6Rollover"/>
                     <uiButton name="btn_wordlist" x="520" y="910" upSprite="grid/button_3"/>
                     <uiElement name="blank_selection" x="20" y="500" scaleX="1" scaleY="1">
                       <uiButton name="btn_close_selector" x="560" y="130" upSprite="grid/button_5"/>
                     </uiElement>
                   </uiElement>)")},
    };
    return all;
}

}  // namespace

// The path must match a table key exactly, folder included; any other path gives nullopt. The
// caller gets its own copy of the text.
std::optional<std::string> standInLayout(const std::string& path)
{
    const auto it = layouts().find(path);
    return it == layouts().end() ? std::nullopt : std::optional(it->second);
}

}  // namespace support::screens
