#pragma once

#include "setting/config/MultiplierConfig.h"

#include <array>
#include <optional>
#include <string>

namespace setting {

// The names of the layout files, texture regions, bitmap fonts and atlases, and the paths and
// region names built from them. Paths are relative to the game tree's root.
class AssetsHelper {
public:
    // Layout files, opened through getGUIConfigPath
    static inline const std::string GUI_INTROPANEL_XML = "gui/IntroPanel.xml";
    static inline const std::string GUI_GAMEPANEL_XML = "gui/GamePanel.xml";
    static inline const std::string GUI_DEFAULT_DIALOG_XML = "gui/Dialog.xml";
    static inline const std::string GUI_HELP_1_XML = "gui/Help1.xml";
    static inline const std::string GUI_HELP_2_XML = "gui/Help2.xml";
    static inline const std::string GUI_HELP_3_XML = "gui/Help3.xml";
    static inline const std::string GUI_GAME_END_XML = "gui/GameEnd.xml";
    static inline const std::string GUI_WORD_LIST_XML = "gui/WordList.xml";
    static inline const std::string GUI_OPTIONS_XML = "gui/Options.xml";
    static inline const std::string GUI_DIALOG_OPPONENT_IS_THINKING_XML = "gui/DialogOpponentIsThinking.xml";

    // The game settings, opened through getConfigPath
    static inline const std::string GAME_SETTINGS_TXT = "settings.txt";

    // Board cells and tiles
    static inline const std::string GRID_TILE_EMPTY_BACK = "grid/Tile_white";
    static inline const std::string GRID_TILE_RED = "grid/Tile_red";
    static inline const std::string GRID_TILE_BLUE = "grid/Tile_blue";
    static inline const std::string GRID_TILE_GREEN = "grid/Tile_green";
    static inline const std::string GRID_TILE_BLUE_X3 = "grid/Tile_blue_x3";
    static inline const std::string GRID_TILE_BLUE_X2 = "grid/Tile_blue_x2";
    static inline const std::string GRID_TILE_RED_X3 = "grid/Tile_red_x3";
    static inline const std::string GRID_TILE_RED_X2 = "grid/Tile_red_x2";
    static inline const std::string GRID_BAG_TILE = "grid/Tile_white_1";
    static inline const std::string GRID_BAG_BLANK_TILE_SELECTION_SMALL = "grid/Tile_gold_2";
    static inline const std::string GRID_BAG_BLANK_TILE = "grid/Tile_gold_3";
    static inline const std::string GRID_BAG_BLANK_TILE_SELECTION = "grid/Tile_gold_1";
    static inline const std::string GRID_BLINK = "grid/blink";

    // The background behind every screen
    static inline const std::string BG_TILE = "grid/BG_tile";
    static inline const std::string BG_LIGHT = "grid/mask";

    // Game screen (its layout names the rest itself)
    static inline const std::string GAME_RECALL_BUTTON_UP = "grid/button_6";
    static inline const std::string GAME_RECALL_BUTTON_DOWN = "grid/button_6Rollover";
    static inline const std::string GAME_CANCEL_BUTTON_UP = "grid/button_7";
    static inline const std::string GAME_CANCEL_BUTTON_DOWN = "grid/button_7Rollover";
    static inline const std::string USER_SCORE_BOARD = "grid/board_green";
    static inline const std::string OPPONENT_SCORE_BOARD = "grid/board_yellow";
    static inline const std::string GAME_SUBMIT_BUTTON = "grid/button_1";
    static inline const std::string GAME_EXCHANGE_BUTTON = "grid/button_2";
    static inline const std::string GAME_WORD_LIST_BUTTON = "grid/button_3";

    // Options and intro icons
    static inline const std::string ICON_PLAY = "grid/play";
    static inline const std::string ICON_QUIT = "grid/button_exit";
    static inline const std::string ICON_HELP = "grid/button_help";
    static inline const std::string ICON_SOUNDS_ON = "grid/button_sound_2";
    static inline const std::string ICON_SOUNDS_OFF = "grid/button_sound_1";
    static inline const std::string ICON_DIFFICULTY_EASY_BIG = "grid/button_sound_1";

    // Texture atlases, loaded through getTexturePath; the second only at scale factor 2 or more
    static inline const std::string ATLAS_GAMEPANEL_GRAPHIC0 = "gameAtlas0.png";
    static inline const std::string ATLAS_GAMEPANEL_CONFIG0 = "gameAtlas0.xml";
    static inline const std::string ATLAS_GAMEPANEL_GRAPHIC1 = "gameAtlas1.png";
    static inline const std::string ATLAS_GAMEPANEL_CONFIG1 = "gameAtlas1.xml";
    // Never loaded
    static inline const std::string ATLAS_GAMEBACKS_GRAPHIC = "gameBacksAtlas.png";
    static inline const std::string ATLAS_GAMEBACKS_CONFIG = "gameBacksAtlas.xml";
    static inline const std::string ATLAS_FONTS_GRAPHIC = "fontsAtlas.png";
    static inline const std::string ATLAS_FONTS_CONFIG = "fontsAtlas.xml";
    static inline const std::string ATLAS_HELP_GRAPHIC = "helpAtlas.png";
    static inline const std::string ATLAS_HELP_CONFIG = "helpAtlas.xml";

    // Folders (the path builders write their own)
    static inline const std::string TEXTURE_ATLASES_ROOT = "assetsPlatformSpecific/textures/";
    static inline const std::string GUICONFIG__ROOT = "assetsPlatformSpecific/textures/";
    static inline const std::string FONTCONFIG__ROOT = "assetsPlatformSpecific/textures/";
    static inline const std::string PARTICLECONFIG__ROOT = "assetsPlatformSpecific/textures/";
    static inline const std::string CONFIG__ROOT = "assets/config/";

    // The ten bitmap fonts; each description file is the name plus ".xml"
    static inline const std::string FONT_BIG_WHITE = "CenturyGothicWhiteBig";
    static inline const std::string FONT_SMALL_WHITE = "CenturyGothicWhiteSmall";
    static inline const std::string FONT_BIG_BLUE = "CenturyGothicBlueBig";
    static inline const std::string FONT_SMALL_BLUE = "CenturyGothicBlueSmall";
    static inline const std::string FONT_BIG_WHITE_BOLD = "CenturyGothicWhiteBigBold";
    static inline const std::string FONT_BIG_YELLOW_BOLD = "CenturyGothicYellowBigBold";
    static inline const std::string FONT_BIG_WHITE_BOLD_STROKE = "CenturyGothicWhiteBigBoldStroke";
    static inline const std::string FONT_BLUE_SMALL_BOLD_NUMBERS = "CenturyGothicBlueSmallBoldNumbers";
    static inline const std::string FONT_LIGHT_BLUE_SMALL_BOLD_NUMBERS = "CenturyGothicLightBlueSmallBoldNumbers";
    static inline const std::string FONT_RED_SMALL_BOLD_NUMBERS = "CenturyGothicRedSmallBoldNumbers";
    // The ten in the order the preloader registers them
    static inline const std::array<std::string, 10> FONTS = {FONT_BIG_WHITE,
                                                             FONT_BIG_BLUE,
                                                             FONT_SMALL_BLUE,
                                                             FONT_SMALL_WHITE,
                                                             FONT_BIG_WHITE_BOLD,
                                                             FONT_BIG_WHITE_BOLD_STROKE,
                                                             FONT_BIG_YELLOW_BOLD,
                                                             FONT_BLUE_SMALL_BOLD_NUMBERS,
                                                             FONT_LIGHT_BLUE_SMALL_BOLD_NUMBERS,
                                                             FONT_RED_SMALL_BOLD_NUMBERS};

    // The texture folder of the view's resolution ("1", or "2" at scale factor 3). The shell sets
    // it from the view once the view has chosen its resolution; "1" until then.
    static void setTextureFolder(std::string folderName);
    static const std::string& textureFolder();

    static std::string getTexturePath(const std::string& fileName);
    static std::string getConfigPath(const std::string& fileName);
    static std::string getGUIConfigPath(const std::string& fileName);
    static std::string getFontConfigPath(const std::string& fileName);
    static std::string getMultiplierTileAsset(const std::string& type, int value);
    // Difficulties 1 to 3; "_1" names the big portrait. Any other difficulty has no icon: "".
    static std::string getOpponentIconAssetByDifficulty(int difficulty, bool big = false);
    // The frame prefix of a multiplier cell's highlight; "" for a cell without a multiplier.
    static std::string
    getMultiplierAnimationByMultiplierConfig(const std::optional<config::MultiplierConfig>& multiplier);
};

}  // namespace setting
