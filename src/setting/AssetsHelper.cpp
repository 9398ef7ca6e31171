/*
 * Builds asset paths and region names by joining fixed roots, the current texture folder and the
 * caller's values. The folder is shared state for the whole program, so set it before asking for
 * texture or font paths; strings built earlier do not change.
 */
#include "setting/AssetsHelper.h"

namespace setting {

namespace {
// Holds only the number; the path builders add the "x", so "1" leads to the folder "1x".
std::string textureFolderName = "1";
const std::string PLATFORM_ROOT = "assetsPlatformSpecific/";
}  // namespace

void AssetsHelper::setTextureFolder(std::string folderName)
{
    textureFolderName = std::move(folderName);
}

const std::string& AssetsHelper::textureFolder()
{
    // A reference to the shared string: a later setTextureFolder() changes what it shows.
    return textureFolderName;
}

std::string AssetsHelper::getTexturePath(const std::string& fileName)
{
    return TEXTURE_ATLASES_ROOT + textureFolderName + "x/" + fileName;
}

std::string AssetsHelper::getConfigPath(const std::string& fileName)
{
    return CONFIG__ROOT + fileName;
}

std::string AssetsHelper::getGUIConfigPath(const std::string& fileName)
{
    return PLATFORM_ROOT + "config/" + fileName;
}

std::string AssetsHelper::getFontConfigPath(const std::string& fileName)
{
    return FONTCONFIG__ROOT + textureFolderName + "x/fonts/" + fileName;
}

std::string AssetsHelper::getMultiplierTileAsset(const std::string& type, int value)
{
    // Type "blue" and value 3 give "grid/Tile_blue_x3".
    return "grid/Tile_" + type + "_x" + std::to_string(value);
}

std::string AssetsHelper::getOpponentIconAssetByDifficulty(int difficulty, bool big)
{
    static const std::string names[] = {"grid/icon_character_easy", "grid/icon_character_medium",
                                        "grid/icon_character_hard"};
    // Keeps the index below within the three names.
    if (difficulty < 1 || difficulty > 3) return "";
    return names[difficulty - 1] + (big ? "_1" : "");
}

std::string
AssetsHelper::getMultiplierAnimationByMultiplierConfig(const std::optional<config::MultiplierConfig>& multiplier)
{
    if (!multiplier) return "";
    // The value comes before the type here, the reverse of the tile names above.
    return "animations/x" + std::to_string(multiplier->value()) + multiplier->type();
}

}  // namespace setting
