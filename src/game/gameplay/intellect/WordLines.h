#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::gameplay::intellect {

// Splitting and checking the lines of a word list file.
class WordLines {
public:
    static constexpr std::size_t MIN_WORD_LENGTH = 2;
    static constexpr std::size_t MAX_WORD_LENGTH = 13;
    static constexpr std::size_t AVERAGE_LINE_BYTES = 9;  // of the shipped lists, to size the line list once

    static bool isUsable(std::string_view line)
    {
        return line.size() >= MIN_WORD_LENGTH && line.size() <= MAX_WORD_LENGTH;
    }
    // The lines as views into text, which must outlive them.
    static std::vector<std::string_view> split(std::string_view text, std::string_view separator);
    // Traces a warning when the lines are out of order or carry a foreign line break: the
    // index and the trees rely on both and would silently lose words.
    static void check(const std::vector<std::string_view>& lines, const std::string& fileName,
                      std::string_view foreignBreak);
    static std::string toLower(std::string_view text);
};

}  // namespace game::gameplay::intellect
