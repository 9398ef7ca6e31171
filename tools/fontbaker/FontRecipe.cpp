/*
 * Reads a face's recipe from a text file of key = value lines. Each line is trimmed, split and
 * stored under its key, and errors raised on the way are rethrown with the file and line number.
 * Checks and defaults that depend on several keys wait until the whole file is read, so the order
 * of the lines does not matter.
 */
#include "FontRecipe.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tools::fontbaker {

namespace {

// Stripping \r lets files with Windows line ends read the same. Text of blanks alone gives an
// empty string.
std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Both ends are included: printable gives the 95 codes from 32 to 126, digits the 10 codes from
// '0' to '9'.
std::vector<int> charset(const std::string& name)
{
    int first = 32, last = 126;
    if (name == "digits")
        first = '0', last = '9';
    else if (name != "printable")
        throw std::invalid_argument("unknown chars " + name);
    std::vector<int> codes;
    for (int c = first; c <= last; ++c) codes.push_back(c);
    return codes;
}

}  // namespace

FontRecipe readRecipe(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    FontRecipe recipe;
    recipe.face = std::filesystem::path(path).stem().string();
    std::string exclude;
    std::string line;
    // Counts blank and comment lines too, so the number in an error matches a text editor's.
    for (int number = 1; std::getline(in, line); ++number) {
        line = trim(line);
        // A # starts a comment only at the beginning of a line; later in the line it belongs to
        // the value.
        if (line.empty() || line[0] == '#') continue;
        // The first = splits the line, so a value may itself contain one. When a key is repeated,
        // the last line wins.
        const auto eq = line.find('=');
        try {
            if (eq == std::string::npos) throw std::invalid_argument("expected key = value");
            const std::string key = trim(line.substr(0, eq));
            const std::string value = trim(line.substr(eq + 1));
            if (key == "source")
                recipe.source = value;
            else if (key == "size")
                recipe.size = std::stoi(value);
            else if (key == "lineHeight")
                recipe.lineHeight = std::stoi(value);
            else if (key == "color")
                recipe.color = static_cast<uint32_t>(std::stoul(value, nullptr, 16));
            else if (key == "outline")
                recipe.outline = std::stod(value);
            else if (key == "outlineColor")
                recipe.outlineColor = static_cast<uint32_t>(std::stoul(value, nullptr, 16));
            else if (key == "chars")
                recipe.codes = charset(value);
            else if (key == "exclude")
                exclude = value;
            else
                throw std::invalid_argument("unknown key " + key);
        } catch (const std::exception& e) {
            // Also catches what stoi, stoul and stod throw on text that is not a number or is out
            // of range.
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    if (recipe.source.empty() || recipe.size <= 0 || recipe.codes.empty())
        throw std::runtime_error(path + ": needs source, a positive size and chars");
    if (recipe.lineHeight <= 0) recipe.lineHeight = recipe.size;
    // Each character of the value is left out on its own. As the value was trimmed, a space counts
    // only between two others.
    std::erase_if(recipe.codes, [&](int c) { return exclude.find(static_cast<char>(c)) != std::string::npos; });
    return recipe;
}

}  // namespace tools::fontbaker
